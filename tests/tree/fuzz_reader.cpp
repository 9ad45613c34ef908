// libFuzzer target for the document reader (built with -DCAIRN_FUZZ=ON and
// clang). Run it on the fixture files, with the tokens as a dictionary:
//   fuzz_reader -dict=tests/tree/fuzz_reader.dict -max_total_time=60 corpus/ tests/tree/data/
// Whatever the reader accepts must decode, write, read back and write the same.

#include "tree/Document.h"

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
    Document again;
    if (!ReadDocument(written, &again, &error) || again.nodes.size() != document.nodes.size())
        std::abort();
    for (qsizetype i = 0; i < document.nodes.size(); ++i) {
        const DocNode &a = document.nodes[i], &b = again.nodes[i];
        if (a.key != b.key || a.parentKey != b.parentKey || a.name != b.name
            || a.icon != b.icon || a.tag != b.tag || a.noteBox != b.noteBox
            || !(a.body.decoded(a.kind()).value() == b.body.decoded(a.kind()).value()))
            std::abort();
    }
    if (WriteDocument(again) != written)
        std::abort();
    return 0;
}
