// Reading a recovery copy over arbitrary bytes, as the program does at every start before it offers a
// dead session's work. Properties:
// - reading never runs past the input and throws nothing; a count it cannot trust refuses the copy;
// - an accepted copy is exactly what the writer writes for its parts (so nothing was skipped or
//   invented), and its text holds the count of bytes it announced;
// - the document part then goes to the document loader, from which only DocumentError escapes.
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "sheets/document.h"
#include "sheets/measurement_sheet.h"
#include "windows/session/recovery_copy_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto contents = talviro::parseRecoveryCopy(bytes);
    if (!contents)
        return 0;
    // A copy of the first format is the second's without its path part.
    const std::string written =
        bytes.starts_with("TALVIRO-RECOVERY 1\n")
            ? "TALVIRO-RECOVERY 1\n" + std::to_string(contents->student.size()) + "\n" + contents->student + "\n" +
                  contents->document
            : talviro::encodeRecoveryCopy(contents->student, contents->documentPath, contents->document);
    if (bytes.starts_with("TALVIRO-RECOVERY 1\n"))
        fuzz::require(contents->documentPath.empty(), "a first-format copy has no path");
    fuzz::require(written == bytes, "an accepted copy is what the writer writes for its parts", fuzz::quoted(bytes));
    fuzz::require(contents->student.size() + contents->documentPath.size() + contents->document.size() < size,
                  "the parts lie within the copy");

    sheets::TSheet sheet = sheets::makeMeasurementSheet();
    try {
        sheets::loadDocument(contents->document, sheet);
    } catch (const sheets::DocumentError &) {
    } catch (const std::exception &e) {
        fuzz::fail("only DocumentError escapes the loader", e.what());
    } catch (...) {
        fuzz::fail("only DocumentError escapes the loader");
    }
    return 0;
}
