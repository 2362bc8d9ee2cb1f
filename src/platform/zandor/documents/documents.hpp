#pragma once
// The documents and files of the screens, on top of the docs layer:
//
//   documents_run.hpp   the document runs: PREPAIRPRINTTOFILE and its variants with the
//                       file-name window, FCLOSE, finishDocument, PREPAIREXPORTBESTAND,
//                       EXCELBESTANDAANMAKEN
//   progress.hpp        RunProgress: the progress and the break-off test of every long run
//   browsetoscreen.hpp  BROWSETOSCREEN, the paged screen list
//   rtfsettings.hpp     RTFINSTELLING, the RTF layout settings screen
//   mailrun.hpp         mail settings, VRAAGWAITNEXTMAIL, MAILWITHOUTLOOK, SHELLOPENMAIL,
//                       MAILINBROWSE, the pacing of a mail run
//   documents_viewer.hpp  ZDEDITORMETBESTAND, the text viewer and editor
//   labelsheet.hpp      AddressLabelSheet, labels on ready-cut A4 sheets
#include "platform/docs/docs.hpp"
#include "platform/zandor/documents/browsetoscreen.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/documents_viewer.hpp"
#include "platform/zandor/documents/labelsheet.hpp"
#include "platform/zandor/documents/mailrun.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/rtfsettings.hpp"
