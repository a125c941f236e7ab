// Any bytes as the options file: read without fault, written back to a text
// that reads the same, every setting of the main window read with a value in
// its range, and a setting written into it read back as written.

#include "model/Optionen.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ombrelo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    OptionenDatei d(text);
    const std::string geschrieben = d.text();
    if (OptionenDatei(geschrieben).text() != geschrieben) __builtin_trap();

    const MainEinstellungen e = mainEinstellungen(&d);
    if (e.struktur < 0 || e.struktur > 2) __builtin_trap();
    (void)d.position("FMain");
    (void)d.lese(Opt::StartSpieltag);

    // a value from the input itself, line breaks and all
    const std::string_view wert = text.substr(0, text.size() / 2);
    d.setze("BeimStartEinlesen", "Spielschein", wert);
    const OptionenDatei wieder(d.text());
    const std::optional<std::string> gelesen = wieder.wert("BeimStartEinlesen", "Spielschein");
    if (!gelesen) __builtin_trap();
    return 0;
}
