// The files of an Animal Office delivery and the marks of its check.
#include "import/deliveryfiles.hpp"

#include <filesystem>

#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The rows must stand in the order of the Delivered values, because deliveredFile finds a row by
// position. A new file needs its row at the place of its value, or the later ones are taken for
// each other.
std::vector<DeliveredFile> buildDeliveredFiles() {
    using F = DeliveredField;
    // The letters are the dBASE field types: C for characters, N for numbers, D for dates. They
    // are compared with the type letter in the delivered table.
    const auto C = [](const char* n) { return F{n, 'C'}; };
    const auto N = [](const char* n) { return F{n, 'N'}; };
    const auto D = [](const char* n) { return F{n, 'D'}; };
    const DeliveryFolder ao = DeliveryFolder::animalOffice;
    const DeliveryFolder data = DeliveryFolder::codeFiles;
    // A row lists only fields that must be present with the given type. An empty list means that
    // any readable table passes the field test, as for land.dat and groep.dat.
    return {
        {Delivered::inz, "inz.dat", ao, 1, true, true, true,
         {C("inzcd"), C("naam"), C("adres"), C("postcd"), C("plaats"), C("land"), C("bondsnr1"),
          C("bondsnr2"), C("telefoon"), C("mobiel"), C("email"), C("mailjn"), D("datumgeb"),
          C("jeugd"), C("prininz"), C("avg_tt"), C("catbon"), C("doorloop"), C("incmacht"),
          D("incdatum"), C("mandaat"), C("bgnr"), C("bic"), N("totaal"), C("sysselect1"),
          C("sysselect2")}},
        {Delivered::cat, "cat.dat", ao, 2, true, true, true,
         {C("inzcd"), C("subshowcd"), C("rascd"), C("subrascd"), C("kleurcd"), C("klascd"),
          C("merk"), C("koop"), N("prys"), C("markcoll"), C("sysselect")}},
        {Delivered::ras, "ras.dat", ao, 3, true, true, true,
         {C("rascd"), C("ras"), C("kooimaat"), C("groepcd")}},
        {Delivered::kleur, "kleur.dat", ao, 4, true, true, true, {C("kleurcd"), C("kleur")}},
        {Delivered::land, "land.dat", ao, 11, true, true, true, {}},
        {Delivered::klas, "klas.dat", ao, 5, true, true, true, {C("klascd"), C("klas"), C("klaskort")}},
        {Delivered::subras, "subras.dat", ao, 30, true, true, true, {C("subrascd")}},
        {Delivered::subshow, "subshow.dat", ao, 29, true, true, true,
         {C("subshowcd"), C("naam"), C("afkorting")}},
        {Delivered::groep, "groep.dat", data, 28, true, true, false, {}},
        {Delivered::keurm, "keurm.dat", data, 6, false, true, false, {}},
        {Delivered::epvast, "epvast.dat", data, 7, false, true, false, {C("epcd")}},
        {Delivered::speccl, "speccl.dat", data, 9, false, true, false, {}},
        {Delivered::grbrub, "grbrub.dat", data, 16, false, false, false, {}},
        {Delivered::tgrbrek, "tgrbrek.dat", data, 15, false, false, false, {}},
    };
}

// Gives the Dutch word for the message about a wrong type; everything except N and D is called
// text, which covers the C fields.
std::string kindName(char type) {
    switch (type) {
        case 'N': return "getal";
        case 'D': return "datum";
        default: return "tekst";
    }
}

}  // namespace

const std::vector<DeliveredFile>& deliveredFiles() {
    // Built at the first call and kept for the whole program, so references to its rows stay
    // valid.
    static const std::vector<DeliveredFile> files = buildDeliveredFiles();
    return files;
}

const DeliveredFile& deliveredFile(Delivered which) {
    // The values count from 1 and the list from 0: inz is 1 and gives row 0, cat is 2 and gives
    // row 1. There is no range test, so each value needs its row.
    return deliveredFiles()[static_cast<std::size_t>(static_cast<int>(which) - 1)];
}

std::string deliveredPath(const App& app, Delivered which) {
    const DeliveredFile& f = deliveredFile(which);
    const std::string& folder =
        f.folder == DeliveryFolder::animalOffice ? app.folders.cMapImportAO : app.folders.cMapImportData;
    // Nothing is put between folder and name, so both folder settings must end with a path
    // separator.
    return folder + f.fileName;
}

std::vector<std::string> missingDeliveredFiles(const App& app, const std::function<bool(const DeliveredFile&)>& wanted) {
    std::vector<std::string> missing;
    // The outer loop groups the result by folder: first the Animal Office files, then the code
    // files, each in table order. The disk is asked only about files the caller wants, and
    // `wanted` must hold a function, since calling an empty one throws.
    for (const DeliveryFolder folder : {DeliveryFolder::animalOffice, DeliveryFolder::codeFiles})
        for (const DeliveredFile& f : deliveredFiles())
            if (f.folder == folder && wanted(f) && !std::filesystem::exists(deliveredPath(app, f.which)))
                missing.push_back(deliveredPath(app, f.which));
    return missing;
}

std::string deliveredAlias(Delivered which) {
    const SchemaTable* t = showTable(deliveredFile(which).showTable);
    // Without a schema entry the alias is empty, which openDelivered can't tell from an alias that
    // wasn't given.
    return t != nullptr ? t->alias : std::string();
}

Status checkDeliveredFields(const WorkArea& area, Delivered which) {
    const std::string& path = area.fileName();
    const std::string name = fileNameOf(path);
    // Stops at the first missing or wrongly typed field, so one message names one field. Extra
    // fields and differing widths are accepted; the area must already be open.
    for (const DeliveredField& field : deliveredFile(which).requiredFields) {
        const int pos = area.fieldPos(field.name);
        // Position 0 means that the field isn't there. It must be ruled out first, as the lookup
        // below subtracts one from the position.
        if (pos == 0) {
            return saidFailure(TableErrc::badStructure,
                               "Het bestand " + name + " mist het veld " + field.name + "." + Session::cLineFeed +
                                   "Alleen een volledig bestand uit Animal Office wordt ingelezen; lever het opnieuw aan.",
                               path);
        }
        const char type = area.structure()[static_cast<std::size_t>(pos - 1)].type;
        // Only the type letter counts: a totaal delivered as characters is refused with "is geen
        // getal", even when it holds nothing but digits.
        if (type != field.type) {
            return saidFailure(TableErrc::badStructure,
                               "Het veld " + field.name + " in het bestand " + name + " is geen " + kindName(field.type) +
                                   "." + Session::cLineFeed + "Alleen een " + kindName(field.type) +
                                   " wordt geaccepteerd; lever het bestand opnieuw aan.",
                               path);
        }
    }
    return Status();
}

namespace {

// The delivered file by its name: the import screen names the folder.
Status deliveryOpenFailure(const std::string& path, const Status& failure) {
    const std::string name = fileNameOf(path);
    // Each branch keeps the original error code, so a caller can still tell a missing file from a
    // locked one after the text has been replaced.
    switch (failure.code()) {
        case TableErrc::notFound:
            return saidFailure(failure.code(), "Dit bestand is niet aanwezig: " + name, path);
        case TableErrc::inUse:
        case TableErrc::locked:
            return saidFailure(failure.code(),
                               "Het bestand " + name + " is in gebruik op een ander werkstation." + Session::cLineFeed +
                                   "Sluit het daar en probeer het opnieuw.",
                               path);
        // A damaged file and a wrong structure read the same to the user; the log text of the
        // original failure goes along in place of the path, so the difference isn't lost.
        case TableErrc::damaged:
        case TableErrc::badStructure:
            return saidFailure(failure.code(),
                               "Het bestand " + name + " is geen leesbare tabel." + Session::cLineFeed +
                                   "Alleen tabellen (.dat) zoals Animal Office ze levert worden ingelezen.",
                               failure.message().logText());
        default:
            // An unexpected cause keeps its own status and only gets a sentence around it that
            // names the file.
            return failure.within("Het bestand " + name + " kan niet worden gelezen.");
    }
}

}  // namespace

Status openDelivered(App& app, Delivered which, int area, bool exclusive, std::string alias,
                     int waitSeconds) {
    const std::string path = deliveredPath(app, which);
    // By default the file takes the alias of its show table, so code that addresses that table by
    // alias reaches the delivered one.
    if (alias.empty()) alias = deliveredAlias(which);
    // Tested before opening, so a missing file gets its own message and the work area isn't
    // touched.
    if (!std::filesystem::exists(path)) return deliveryOpenFailure(path, Status(TableErrc::notFound, path));
    const Status opened = app.db.use(area, path, alias, {.exclusive = exclusive, .waitSeconds = waitSeconds});
    if (!opened.ok()) {
        app.db.closeQuietly(area);  // nothing was opened
        return deliveryOpenFailure(path, opened);
    }
    // The result is a status of its own, made before the area closes. On success the table stays
    // open and the caller must close it; on any failure the area is closed again.
    Status fields = checkDeliveredFields(app.db.area(area), which);
    if (!fields.ok()) app.db.closeQuietly(area);  // only read
    return fields;
}

Status validateDelivered(App& app, const std::vector<Delivered>& files) {
    for (Delivered which : files) {
        const std::string path = deliveredPath(app, which);
        if (!std::filesystem::exists(path)) return deliveryOpenFailure(path, Status(TableErrc::notFound, path));
        // All files pass through the same spare work area one after another, so each must be
        // closed before the next round. Reading only, this pass changes nothing in the delivery.
        const Status opened = app.db.use(kDeliveredArea, path, "AOTEST", {.readOnly = true});
        if (!opened.ok()) {
            app.db.closeQuietly(kDeliveredArea);  // nothing was opened
            return deliveryOpenFailure(path, opened);
        }
        const Status fields = checkDeliveredFields(app.db.area(kDeliveredArea), which);
        // Closed before the result is looked at, so the area is free on both ways out. The first
        // file at fault ends the test, and an empty list succeeds.
        app.db.closeQuietly(kDeliveredArea);  // opened read-only
        if (!fields.ok()) return fields;
    }
    return Status();
}

bool markAccepts(std::string_view mark) {
    // Trimmed first, because a table field comes padded with spaces: "1 " accepts. Both "0" and
    // "1" accept; an empty mark, as in a file that wasn't checked, doesn't.
    const std::string m = AllTrim(mark);
    return m == "0" || m == "1";
}

}  // namespace zandor
