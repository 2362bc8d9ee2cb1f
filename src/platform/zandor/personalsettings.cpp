/*
 * Makes settings whose text folder is cMapMain with "tekst/" appended, without adding a separator
 * between.
 */
#include "platform/zandor/personalsettings.hpp"

#include "platform/zandor/folders.hpp"

namespace zandor {

PersonalSettings PersonalSettings::defaults(const Folders& folders) {
    PersonalSettings s;
    s.m_map_tekst = folders.cMapMain + "tekst/";
    return s;
}

}  // namespace zandor
