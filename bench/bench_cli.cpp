// Whole ombrelo-cli processes, as a user runs them: wall time of the process
// and its peak memory, beside a process that only writes the same number of
// bytes (yes | head -c) in the same run. The row files are made once in a
// temporary folder.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string Cli = OMBRELO_CLI;
const std::string Daten = OMBRELO_DATEN;

struct Verbrauch {
    bool ok = false;
    long spitzeKB = 0; // peak resident memory of the process
    double cpuMs = 0;  // user + system time
};

// Runs argv[0] with standard output to aus (and standard error to
// /dev/null); a pipeline goes through /bin/sh, whose figures then are the
// shell's own plus those of its last child.
Verbrauch laufen(const std::vector<std::string>& args, const std::string& aus = "/dev/null") {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Verbrauch v;
    const int fehler = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (fehler != 0) return v;
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) != pid) return v;
    v.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    v.spitzeKB = ru.ru_maxrss;
    v.cpuMs = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
              (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
    return v;
}

std::string ordner() {
    static const std::string o = [] {
        const auto p = std::filesystem::temp_directory_path() / "ombrelo_bench_cli";
        std::filesystem::create_directories(p);
        // the largest full system as a row file
        laufen({Cli, "vollsystem", "--slider", Daten + "/drittel.sld"}, (p / "voll.txt").string());
        return p.string();
    }();
    return o;
}

void prozess(benchmark::State& state, const std::vector<std::string>& args) {
    Verbrauch v;
    double cpu = 0;
    for (auto _ : state) {
        v = laufen(args);
        if (!v.ok) {
            state.SkipWithError(("failed: " + args[0]).c_str());
            break;
        }
        cpu += v.cpuMs;
    }
    state.counters["Spitze_kB"] = static_cast<double>(v.spitzeKB);
    state.counters["CPU_ms"] = cpu / static_cast<double>(state.iterations());
}

void registrieren() {
    const std::string voll = ordner() + "/voll.txt";
    using Args = std::vector<std::string>;
    const std::vector<std::pair<std::string, Args>> faelle = {
        {"yes_head_43046721", {"/bin/sh", "-c", "yes | head -c 43046721"}},
        {"vollsystem_13_dreiwege", {Cli, "vollsystem", "--slider", Daten + "/drittel.sld"}},
        {"generieren_99999_13_dreiwege",
         {Cli, "generieren", "--slider", Daten + "/drittel.sld", "--anzahl", "99999"}},
        {"generieren_600_5_baenke_8_dreiwege",
         {Cli, "generieren", "--slider", Daten + "/fuenf-baenke.sld", "--anzahl", "600"}},
        {"reihen_1594323", {Cli, "reihen", "--reihen", voll}},
        {"auswerten_1594323",
         {Cli, "auswerten", "--reihen", voll, "--spieltag", Daten + "/beendet.sptag"}},
        {"quotenfaktor_1594323",
         {Cli, "quotenfaktor", "--reihen", voll, "--spieltag", Daten + "/drittel.sptag"}},
    };
    for (const auto& [name, args] : faelle)
        benchmark::RegisterBenchmark(name.c_str(),
                                     [args](benchmark::State& s) { prozess(s, args); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
}

} // namespace

int main(int argc, char** argv) {
    registrieren();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
