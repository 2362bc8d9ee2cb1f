#pragma once
// The shared library the whole program calls. A map, in the order a newcomer needs it:
//
//   app.hpp            the App every screen takes: folders, clock, tables, console,
//                      show and personal settings, session, RTF pieces
//   session.hpp        current user and show, menu history, the shared constants (ja, nee,
//                      cLineFeed, cLetters, cFrames, status texts)
//   frame.hpp          BEELDSCHERM, KLEUR, CENTREER, KOPBALK
//   messages.hpp       MEDEDELING, MEDEDELINGMETESC, ANTWOORDJANEE, EXITPROGRAMMA,
//                      MELDINGINGEBRUIK (the one "in use by another workstation" message)
//   faultwords.hpp     tellFault: a failure of a table in the user's words (the table by its
//                      name, what to do), its paths in the error log
//   menu.hpp           Menu, GETMENU, MENUKEUSHISTMIN1, runMenu (the menu protocol)
//   showsettings.hpp   ShowSettings: every mm_ setting and setting array, with defaults
//   personalsettings.hpp  PersonalSettings: every m_ and r_ setting
//   settingsstore.hpp  loading and saving them (saveShowSettings, INSTELLINGENSHOWBEWAREN, ...)
//   settingsformat.hpp the readable key = value format of the stores
//   settingslock.hpp   the settings lock (system file 1)
//   systemfiles.hpp    SYSTEMFILE(n) and the other files of the program folder
//   users.hpp          names and password hashes of users 1-9, finance rights
//   passwords.hpp      PASSWORD, the administrator gate, the user asked at start
//   screenkit.hpp      InputScreen and what every input screen shares: colours, the gates,
//                      the confirmation, storing settings, the close request
//   browsekit.hpp      what every table browser shares: its frame, screen types and F10
//   shows.hpp          the list of shows, CREATESHOWS, ALG_RUN
//   activeshow.hpp     chooseShow, LOADSHOW, activateShow, QUITPROGRAM
//   stamps.hpp         DATUMTOCODE, TIJDTOCODE, CODETODATUM, CODETOTIJD
//   files.hpp          INLEZENFILE, SCHRIJFFILE (atomic), TEMPFILE, FILEDELETE, DIRMAKE, ...
//   showtables.hpp     the show's tables and the services on them
//   documents.hpp      document runs, BROWSETOSCREEN, RTFINSTELLING, mail, the text viewer
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/folders.hpp"
#include "platform/zandor/screenkit/browsekit.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/personalsettings.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/settingsformat.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/app/shows.hpp"
#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/app/users.hpp"

// The show's tables and the services on them.
#include "platform/zandor/tablekit/showtables.hpp"

// Documents, paged screen lists, mail and the text viewer.
#include "platform/zandor/documents/documents.hpp"
