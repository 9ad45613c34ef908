// libFuzzer target for the rich-text reader (built with -DCAIRN_FUZZ=ON and
// clang). Run it on the fixture files:
//   fuzz_rtf -max_total_time=60 corpus/ tests/notelink/data/
// Whatever the reader makes of the bytes must write and read back the same.

#include "notelink/RichText.h"

#include <cstdint>
#include <cstdlib>

using namespace cairn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    RichText form;
    if (!ReadRtf(bytes, &form)) {
        if (LooksLikeRtf(bytes))
            std::abort();
        return 0;
    }
    RichText again;
    if (!ReadRtf(WriteRtf(form), &again) || !(again == form))
        std::abort();
    DecodePlainText(bytes);
    return 0;
}
