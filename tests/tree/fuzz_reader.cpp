// libFuzzer target for the document reader (built with -DCAIRN_FUZZ=ON and
// clang). Run it on the fixture files, with the tokens as a dictionary:
//   fuzz_reader -dict=tests/tree/fuzz_reader.dict -max_total_time=60 corpus/ tests/tree/data/
// Whatever the reader accepts must decode, write, read back and write the
// same; with every body decoded and written from its values, it must read
// back to the same values.

#include "DocFixtures.h"

#include <cstdint>
#include <cstdlib>

using namespace cairn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Document document;
    DocumentError error;
    if (!ReadDocument(bytes, &document, &error)) {
        if (error.text != DamagedFileText)
            std::abort();
        return 0;
    }
    const QByteArray written = WriteDocument(document);
    Document again, fromValues, values = document;
    for (DocNode &node : values.nodes)
        node.body = node.body.decoded(node.kind());
    if (!ReadDocument(written, &again, &error) || !fixtures::difference(document, again).isEmpty() ||
        WriteDocument(again) != written || !ReadDocument(WriteDocument(values), &fromValues, &error) ||
        !fixtures::difference(values, fromValues).isEmpty())
        std::abort();
    return 0;
}
