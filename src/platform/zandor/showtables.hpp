#pragma once
// The show's tables and what the whole program asks of them: the schema of every table with
// its file names and captions, opening, locks, appends and maintenance, entry numbers,
// temporary indexes, look-ups and pick lists, validators, the texts of codes, and the runs of
// many records with their journal.
#include "platform/zandor/codes.hpp"
#include "platform/zandor/lookups.hpp"
#include "platform/zandor/numbers.hpp"
#include "platform/zandor/runs.hpp"
#include "platform/zandor/schema.hpp"
#include "platform/zandor/tablefaults.hpp"
#include "platform/zandor/tableservices.hpp"
#include "platform/zandor/tempindex.hpp"
#include "platform/zandor/validators.hpp"
