#include "platform/tables/status.hpp"

namespace zandor {

const char* tableErrcText(TableErrc code) {
    switch (code) {
    case TableErrc::ok: return "gelukt";
    case TableErrc::notFound: return "bestand niet gevonden";
    case TableErrc::ioFailed: return "lezen of schrijven mislukt";
    case TableErrc::diskFull: return "de schijf is vol";
    case TableErrc::readOnly: return "alleen lezen (schrijfbeveiligd)";
    case TableErrc::damaged: return "beschadigd bestand";
    case TableErrc::locked: return "vergrendeld door een ander werkstation";
    case TableErrc::inUse: return "bestand in gebruik";
    case TableErrc::notExclusive: return "bestand niet exclusief geopend";
    case TableErrc::notLocked: return "record niet vergrendeld";
    case TableErrc::noSuchField: return "onbekend veld";
    case TableErrc::wrongType: return "waarde past niet bij het veldtype";
    case TableErrc::tooWide: return "getal te breed voor het veld";
    case TableErrc::noRecord: return "geen huidig record";
    case TableErrc::badStructure: return "ongeldige structuur";
    case TableErrc::notOpen: return "geen bestand geopend in dit werkgebied";
    case TableErrc::handleFailed: return "bestand geweigerd na een eerdere schrijffout";
    case TableErrc::aliasInUse: return "alias al in gebruik";
    case TableErrc::noSuchOrder: return "onbekende volgorde";
    case TableErrc::countBehind: return "de kop van de tabel telt minder records dan het bestand bevat";
    case TableErrc::stampNotWritten: return "wijzigingen geschreven, het teken voor de andere werkstations niet";
    }
    return "onbekende fout";
}

Status tableError(TableErrc code, const std::string& file, const std::string& where) {
    std::string message = tableErrcText(code);
    if (!file.empty()) message += ": " + file;
    if (!where.empty()) message += (file.empty() ? ": " : ", ") + where;
    return Status(code, std::move(message));
}

}  // namespace zandor
