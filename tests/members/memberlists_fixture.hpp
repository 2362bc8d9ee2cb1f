#pragma once
// The selection-run workstation with a text folder of its own, where the documents and exports
// of the member lists go.
#include <filesystem>
#include <string>

#include "members/memberlists.hpp"
#include "selectionruns_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/rtf_text.hpp"
#include "support/textfolder.hpp"

namespace zandor::memberstest {

class MemberListFixture : public SelectionRunFixture {
protected:
    void SetUp() override {
        SelectionRunFixture::SetUp();
        tekst = testsupport::useTextFolder(app(), folder);
    }
    // The document or workbook of show T under its title.
    std::string file(const std::string& title, const char* extension = ".rtf") { return tekst + "T_" + title + extension; }
    std::string tekst;
};

}  // namespace zandor::memberstest
