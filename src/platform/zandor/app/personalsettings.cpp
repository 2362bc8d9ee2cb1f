/*
 * Gives a new user's settings: the members' own defaults plus a text folder.
 */
#include "platform/zandor/app/personalsettings.hpp"

#include "platform/zandor/app/folders.hpp"

namespace zandor {

PersonalSettings PersonalSettings::defaults(const Folders& folders) {
    PersonalSettings s;
    s.m_map_tekst = folders.cMapMain + "tekst/";
    return s;
}

}  // namespace zandor
