#pragma once
// Standard output of ombrelo-cli: text is collected in one buffer and leaves
// in large blocks through write(2), each write checked. Until a command calls
// streamen() nothing leaves at all, so that a refusal after some output still
// writes nothing; a command calls it once its input is checked.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ombrelo::cli {

// The output did not reach its destination; what() is the German message.
struct AusgabeFehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The German reason for an errno of a failed write.
std::string schreibGrund(int fehlerNummer);

class Ausgabe {
public:
    explicit Ausgabe(int fd = 1) : fd_(fd) {}

    // Append freely, then call weiter() so that full blocks go out.
    std::string& puffer() { return puffer_; }
    void weiter() {
        if (strom_ && puffer_.size() >= Block) leeren();
    }
    void streamen() {
        strom_ = true;
        weiter();
    }
    // Writes everything left and closes the output; throws AusgabeFehler.
    void abschliessen();

    Ausgabe& operator<<(std::string_view s) {
        puffer_.append(s);
        weiter();
        return *this;
    }
    Ausgabe& operator<<(const char* s) { return *this << std::string_view(s); }
    Ausgabe& operator<<(const std::string& s) { return *this << std::string_view(s); }
    Ausgabe& operator<<(char c) {
        puffer_ += c;
        return *this;
    }
    Ausgabe& operator<<(std::int64_t n);
    Ausgabe& operator<<(int n) { return *this << static_cast<std::int64_t>(n); }
    Ausgabe& operator<<(unsigned n) { return *this << static_cast<std::int64_t>(n); }

    static constexpr std::size_t Block = std::size_t{1} << 18;

private:
    void leeren();

    int fd_;
    bool strom_ = false;
    bool geschrieben_ = false;
    std::string puffer_;
};

} // namespace ombrelo::cli
