#pragma once

#include <cstddef>
#include <cstdint>

// One function per reader: reads the bytes as a document of its kind, then writes
// back what was read. Used by the fuzz targets and by the tests that replay the
// saved corpora. Each returns 0; a fault shows as a crash or a sanitizer report.
// The visualization reader reads each input twice, with its long lists in the
// document and kept out of it, and aborts when the two reads differ.
int FuzzPartDataReader(const std::uint8_t* data, std::size_t size);
int FuzzPolicyExchangeReader(const std::uint8_t* data, std::size_t size);
int FuzzVisualizationReader(const std::uint8_t* data, std::size_t size);
int FuzzAssemblyReferenceReader(const std::uint8_t* data, std::size_t size);
int FuzzAssemblyInstanceReader(const std::uint8_t* data, std::size_t size);
// Not a reader's: the DOM and the streamed document writer over one data model.
int FuzzStreamedWriter(const std::uint8_t* data, std::size_t size);
