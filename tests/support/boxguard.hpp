#pragma once
// The look of every test program at the boxes that come after the keys the clerk types
// (boxguard.cpp, linked into each test program after its test files): a box that says it comes
// every time after a key (Comes::everyTime) takes a J typed ahead as its answer, so the same
// key, read at the same place, must bring no other such box in any case. When it does, in this
// test or in an earlier one of the same process, the test fails, naming both calls and the key;
// one of the two comes only in some cases (Comes::sometimes).
//
// The place of a key is where the program read it: the calls of the program that led to the
// read (the test's own calls left out, so that two tests that reach one screen meet there),
// with what the read says of itself (the field, the item under a menu's bar, the answer a
// question proposes). Keys a test reads itself and boxes a test shows itself are not looked
// at; a box that comes only sometimes or before a last chance in place of one that comes every
// time drops the keys typed ahead, as does a password read in its place: neither fails.
//
// A box reads no key the clerk pressed before it: a box of the program that reads, as a key of
// its own, the very press that brought it (a key read once and handed on again) fails the test.
//
// A message shown while a run works or after it (RunProgress, RunLines, closeRun) tells what the
// run did: one that its box does not read so, whatever its kind and its words, fails the test,
// and so does a message that says Klaar with none of them before it.
//
// Nothing waits for the user while the program holds a lock another workstation may wait for:
// a box of the program shown, or any other read of the program's that waits for his key (a
// form's field, a file-name window, a menu, a browse), while the workstation holds a record or
// file lock of a table, or the settings lock (Console::locksHeld), fails the test, naming the
// calls and the locks. A look for a key that does not wait (a run's look for Esc) is no wait; a
// table opened exclusively holds no lock.
namespace zandor::testsupport {

// Forgets every box seen after every key so far in this process: for the look's own tests,
// which bring two boxes after one key on purpose.
void forgetTheBoxesSeen();

// Whether the code at `address` is the test program's own (its test files and the helpers they
// include), not the program's.
bool isTestCode(const void* address);

}  // namespace zandor::testsupport
