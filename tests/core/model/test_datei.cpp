// Whatever lies at a path, opening it neither blocks nor floods memory: only
// regular files are read, records up to their size, texts up to a limit.

#include "model/Datei.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace ombrelo;
namespace fs = std::filesystem;

namespace {

// Gives each test a fresh temporary folder named after the process and the test, so parallel runs
// do not share files. Leftovers from an aborted run are removed first.
class Ordner : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() /
                  ("ombrelo_datei_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the path is returned.
    std::string datei(const std::string& name, const std::string& inhalt) const {
        std::ofstream(pfad(name), std::ios::binary) << inhalt;
        return pfad(name);
    }

    fs::path ordner_;
};

// Throws with the message, or gives nothing or the bytes.
std::string meldung(const auto& lesen) {
    // The result of lesen is ignored; only a DateiFehler message or an empty string comes back.
    try {
        lesen();
    } catch (const DateiFehler& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST_F(Ordner, RegularFilesAndLinksToThemAreRead) {
    const std::string p = datei("a.txt", "1,0,2\r\n");
    fs::create_symlink(p, pfad("verweis.txt"));
    EXPECT_EQ(textDateiLesen(p), "1,0,2\r\n");
    EXPECT_EQ(textDateiLesen(pfad("verweis.txt")), "1,0,2\r\n");
    EXPECT_EQ(dateiAnfangLesen(p, 3), "1,0");
    EXPECT_EQ(dateiAnfangLesen(p, 100), "1,0,2\r\n"); // shorter: what there is
    EXPECT_EQ(textDateiLesen(datei("leer", "")), "");
    EXPECT_EQ(textDateiLesen(pfad("fehlt")), std::nullopt);
    EXPECT_EQ(dateiAnfangLesen(pfad("fehlt"), 10), std::nullopt);
    EXPECT_EQ(dateiPruefen(p), DateiZustand::Lesbar);
    EXPECT_EQ(dateiPruefen(pfad("fehlt")), DateiZustand::Fehlt);
}

// Each of these once hung the start or grew without bound; now each is
// refused (or read up to its record) at once.
TEST_F(Ordner, FifosDevicesFoldersAndHugeFilesAreRefusedWithoutOpeningThem) {
    // Reading a FIFO with no writer would block, so it has to be refused before it is opened.
    ASSERT_EQ(::mkfifo(pfad("fifo").c_str(), 0600), 0);
    // A link to a device is refused, even though a link to a regular file is read.
    fs::create_symlink("/dev/zero", pfad("null-verweis"));
    const std::string gross = pfad("gross");
    {
        std::ofstream(gross, std::ios::binary).put('x');
        // Grows the file to 2 GB, above the 512 MB limit for texts.
        fs::resize_file(gross, 2ULL * 1024 * 1024 * 1024); // 2 GB, sparse
    }
    const auto beginn = std::chrono::steady_clock::now();
    for (const std::string& p : {pfad("fifo"), std::string("/dev/zero"), pfad("null-verweis"),
                                 ordner_.string(), std::string("/dev/null")}) {
        EXPECT_EQ(dateiPruefen(p), DateiZustand::KeineDatei) << p;
        EXPECT_EQ(meldung([&] { textDateiLesen(p); }), dateiUnlesbarMeldung(p));
        EXPECT_EQ(meldung([&] { dateiAnfangLesen(p, 1648); }), dateiUnlesbarMeldung(p));
    }
    EXPECT_EQ(dateiPruefen(gross), DateiZustand::ZuGross);
    EXPECT_EQ(meldung([&] { textDateiLesen(gross); }), dateiZuGrossMeldung(gross));
    // a record is read up to its size, however long the file
    const std::optional<std::string> satz = dateiAnfangLesen(gross, 1648);
    ASSERT_TRUE(satz);
    EXPECT_EQ(satz->size(), 1648U);
    EXPECT_EQ((*satz)[0], 'x');
    // All checks together must finish within five seconds, which catches a read that blocks or
    // copies the large file.
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(5));
}

TEST_F(Ordner, TheLimitCountsTheBytesActuallyThere) {
    const std::string p = datei("zehn", "0123456789");
    EXPECT_EQ(textDateiLesen(p, 10), "0123456789");
    // Ten bytes pass a limit of 10 and fail a limit of 9, so the limit is inclusive.
    EXPECT_EQ(meldung([&] { textDateiLesen(p, 9); }), dateiZuGrossMeldung(p, 9));
}

TEST(DateiMeldungen, Texts) {
    // clang-format off
    struct Fall { std::string ist, soll; };
    // ioGrund maps known error codes to a reason and otherwise names the error number.
    // dateiNameSicher escapes line breaks, tabs and control characters and replaces bytes that are
    // not UTF-8, so a file name cannot break or forge the message around it.
    const Fall faelle[] = {
        {dateiUnlesbarMeldung("/tmp/a.txt"),
         "Die Datei \"/tmp/a.txt\" kann nicht gelesen werden.\n\nIch breche erst einmal ab."},
        {dateiZuGrossMeldung("/tmp/a.txt"),
         "Die Datei \"/tmp/a.txt\" ist größer als 512 MB; so große Dateien liest das Programm "
         "nicht.\n\nIch breche erst einmal ab."},
        {dateiUnschreibbarMeldung("/x/s.sptag", std::make_error_code(std::errc::no_space_on_device)),
         "Die Datei \"/x/s.sptag\" kann nicht geschrieben werden: auf dem Datenträger ist kein "
         "Platz mehr.\n\nIch breche erst einmal ab."},
        {dateiUnschreibbarMeldung("/x/s.sptag", {}),
         "Die Datei \"/x/s.sptag\" kann nicht geschrieben werden.\n\nIch breche erst einmal ab."},
        {ioGrund(std::make_error_code(std::errc::permission_denied)), "dafür fehlt die Berechtigung"},
        {ioGrund(std::make_error_code(std::errc::read_only_file_system)),
         "das Dateisystem ist schreibgeschützt"},
        {ioGrund(std::make_error_code(std::errc::no_such_file_or_directory)),
         "den Ordner gibt es nicht"},
        {ioGrund(std::make_error_code(std::errc::broken_pipe)),
         "ein Ein- oder Ausgabefehler (Nummer " +
             std::to_string(int(std::errc::broken_pipe)) + ")"},
        // names that would break or forge the message around them
        {dateiNameSicher("zwei\nZeilen.txt"), "zwei\\nZeilen.txt"},
        {dateiNameSicher("a\rb\tc\x01" "d\x7f"), "a\\rb\\tc\\x01d\\x7F"},
        {dateiNameSicher("kaputt\xff.txt"), "kaputt\xEF\xBF\xBD.txt"},
        {dateiNameSicher("Größe.txt"), "Größe.txt"},
        {dateiUnlesbarMeldung("a\nb"),
         "Die Datei \"a\\nb\" kann nicht gelesen werden.\n\nIch breche erst einmal ab."},
    };
    // clang-format on
    for (const Fall& f : faelle)
        EXPECT_EQ(f.ist, f.soll);
}
