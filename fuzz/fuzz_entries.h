#pragma once
// The readers of bytes that come from outside, each behind one function of
// (data, size): the libFuzzer targets call them, and so does the test suite
// on every kept input. They return 0; a fault shows as a sanitizer report.

#include <cstddef>
#include <cstdint>

namespace fuzzing {

// A particle-definition file: the property list, and the texture embedded in
// it (base64 of a gzip or zlib stream of a PNG or TIFF) decoded to pixels.
int particleDefinition(const uint8_t* data, size_t size);
// A gzip or zlib stream, inflated with a small output limit.
int inflate(const uint8_t* data, size_t size);
// The store's file, and a round trip of what it held.
int storeFile(const uint8_t* data, size_t size);
// Every line of a headless script.
int scriptLines(const uint8_t* data, size_t size);

}  // namespace fuzzing
