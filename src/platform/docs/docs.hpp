#pragma once
// The document and file services, below the library layer: every function takes what it
// needs (folders, show letter, title, settings, the question that offers a file name) as
// parameters, and the library wraps them with the App.
//
//   rtf.hpp              r_ settings, rtf_ pieces, RTFOPMAAK, RTFCONVERT, page set-up strings
//   rtf_picture.hpp      JPEG and PNG pictures stored in a document
//   rtf_run.hpp          one document run: PREPAIRPRINTTOFILE ... RTFWRITE ... FCLOSE
//   labelcode.hpp        label sheets (LABELCODE and its row counters)
//   export_workbook.hpp  PREPAIREXPORTBESTAND, EXCELBESTANDAANMAKEN (DBF export -> .xlsx)
//   workbook.hpp         reading .xlsx and .csv, GETCELLDATAARRAY
//   workbook_writer.hpp  writing a workbook of fixed cells with bold and italic ranges
//   zip.hpp              TLtZip, TLtUnZip, ZIPENTRY, Tl_ZipCreate, Tl_UnzipFile
//   mail.hpp             MIME messages, sendmail or the outbox, mailto: addresses
//   launcher.hpp         starting programs without a shell; opening a file for the user
//   sepatext.hpp         the characters and XML texts of the SEPA files
//   atomic_output.hpp    output files that appear whole or not at all
//   file_names.hpp       document names from titles and from typed names
//   docstatus.hpp        the errors of these services
#include "platform/docs/atomic_output.hpp"
#include "platform/docs/docstatus.hpp"
#include "platform/docs/export_workbook.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/docs/labelcode.hpp"
#include "platform/docs/launcher.hpp"
#include "platform/docs/mail.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_picture.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/docs/workbook_writer.hpp"
#include "platform/docs/zip.hpp"
