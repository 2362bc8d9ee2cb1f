#pragma once
// The show's tables and what the whole program asks of them: the schema of every table with
// its file names and captions, opening, locks, appends and maintenance, entry numbers,
// temporary indexes, look-ups and pick lists, validators, the texts of codes, and the runs of
// many records with their journal, and whole files of the show replaced as one; the opening
// of a show and the end of a program run.
#include "platform/zandor/tablekit/activeshow.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/filereplace.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/numbers.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/tablekit/validators.hpp"
