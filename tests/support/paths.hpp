#pragma once
// Where the sources and the build of the running tests lie. The build writes them into a file
// of its own (test_paths.cpp in the build folder), so that the test files compile to the same
// object in every checkout and one compiler cache serves them all.
namespace zandor::testsupport {

const char* sourceDir();  // the checkout: tests/, src/, ...
const char* binaryDir();  // the build folder of the tests

}  // namespace zandor::testsupport

// The same as expressions, for tests written before these functions.
#define ZANDOR_SOURCE_DIR (::zandor::testsupport::sourceDir())
#define ZANDOR_BINARY_DIR (::zandor::testsupport::binaryDir())
