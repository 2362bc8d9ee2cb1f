#pragma once
// The personal settings of one user: the `m_` variables and the RTF layout settings `r_`.
#include <string>

#include "platform/docs/rtf.hpp"

namespace zandor {

struct Folders;

struct PersonalSettings {
    std::string m_map_tekst;           // folder of the documents, ends in a separator
    double m_ScreenSaverTime = 0;      // minutes without a key in a menu; 0 = never
    std::string m_VeiligAan = "N";
    std::string m_BackupDrive;  // a folder (a mount point for a stick); empty until chosen
    std::string m_LockBestand = "N";
    std::string m_DefaultDierGroep = "01";
    std::string m_DefaultGroepen = "01,02,03";
    std::string m_ShowGroep = " 1";
    std::string m_Cc;
    std::string m_Bcc;
    std::string m_Email;  // the user's own e-mail address: the sender when the show has none
    int m_BladerschermType = 1;
    RtfSettings r;  // r_PapierFormaat is set by the catalogue run and not stored

    bool operator==(const PersonalSettings&) const = default;

    // The settings of a user who never saved any: the text folder "tekst" below the program.
    static PersonalSettings defaults(const Folders& folders);
};

}  // namespace zandor
