// An independent reader of xBase files (the Perl module XBase of the Debian package
// libdbd-xbase-perl, which ./test installs) opens a table and its indexes as this program
// writes them and finds every record by its key. Skipped where the module is not installed.
#include <cstdlib>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

const char* const kSeekEveryKey = R"(
use strict;
use XBase;
my ($dir) = @ARGV;
my $table = XBase->new("$dir/show.dat") or die XBase->errstr;
my $missing = 0;
for my $index (["code.i", "CODE"], ["naam.i", "NAAM"]) {
    my ($file, $field) = @$index;
    # The reader knows the index type by the extension ".ntx": the same file under that name.
    my $ntx = "$dir/$file.ntx";
    unlink $ntx;
    symlink("$dir/$file", $ntx) or die "symlink: $!";
    my $cursor = $table->prepare_select_with_index([$ntx, undef, "char"], $field) or die $table->errstr;
    for my $r (0 .. $table->last_record) {
        my (undef, $value) = $table->get_record($r, $field);
        my $key = $field eq "NAAM" ? uc $value : $value;
        $cursor->find_eq($key);
        my ($found) = $cursor->fetch;
        $found = uc($found // "") if $field eq "NAAM";
        if (($found // "") ne $key) {
            print "$file: key '$key' of record ", $r + 1, " not found\n";
            $missing++;
        }
    }
}
exit($missing ? 1 : 0);
)";

class OtherReader : public TableTest {};

TEST_F(OtherReader, FindsEveryRecordThroughOurIndexes) {
    if (std::system("perl -MXBase -e 1 >/dev/null 2>&1") != 0) GTEST_SKIP() << "libdbd-xbase-perl is not installed";
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < 500; ++i) rows.push_back({std::to_string(100000 + i * 37 % 500), "Naam " + std::to_string(i * 13 % 500)});
    {
        Database db;
        makeTable(db, rows);  // built at once
        ASSERT_TRUE(db.closeAll().ok());
        ASSERT_TRUE(db.use(1, file("show.dat")).ok());  // then grown one append at a time
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
        for (int i = 0; i < 400; ++i) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", std::to_string(200000 + i * 7 % 400)).ok());
            ASSERT_TRUE(a.putText("NAAM", "Later " + std::to_string(i)).ok());
            ASSERT_TRUE(a.unlock().ok());
        }
    }
    writeFile(file("seek.pl"), kSeekEveryKey);
    const std::string command = "perl " + file("seek.pl") + " " + dir.string() + " > " + file("seek.out") + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(file("seek.out"));
}

}  // namespace
}  // namespace zandor::testing
