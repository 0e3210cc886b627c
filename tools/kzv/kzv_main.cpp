// Writes and reads the ".kzv" data files. The key comes from the build setting
// ORVANTA_DATA_FILE_KEY (64 hexadecimal digits).
//
// usage: kzv pack [--level 1-9] [--jobs N] <in.json> <out.kzv> [<in.json> <out.kzv>...]
//        kzv pack [--level 1-9] [--jobs N] -      (pairs "<in.json><TAB><out.kzv>" on standard input)
//        kzv unpack <in.kzv> [out.json] | kzv verify <file.kzv>...
// pack spreads the files over as many threads as the process may run on (or --jobs).

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "kzv_container.h"

namespace {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<uint8_t> read_bytes(const std::filesystem::path& path) {
    const std::string text = read_file(path);
    return {text.begin(), text.end()};
}

int usage() {
    std::cerr << "usage: kzv pack [--level 1-9] [--jobs N] <in.json> <out.kzv> [<in.json> <out.kzv>...]\n"
                 "       kzv pack [--level 1-9] [--jobs N] -   (lines <in.json><TAB><out.kzv> on standard input)\n"
                 "       kzv unpack <in.kzv> [out.json]\n       kzv verify <file.kzv>...\n"
                 "The key is read from ORVANTA_DATA_FILE_KEY (64 hexadecimal digits).\n";
    return 2;
}

// The CPUs this process may run on (taskset narrows them), not all the machine has.
unsigned available_cpus() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

int small_number(const std::string& text, const char* what) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || value < 1) throw std::invalid_argument(std::string(what) + " must be a positive number");
    return value;
}

struct PackJob {
    std::string in;
    std::string out;
};

// Hands the pack jobs to the threads: all of them at once from the command line, or one at a time
// from standard input as the data build finishes writing each file. The first failure stops the rest.
class PackQueue {
public:
    void push(PackJob job) {
        const std::lock_guard<std::mutex> hold(lock_);
        jobs_.push_back(std::move(job));
        ready_.notify_one();
    }

    void close() {
        const std::lock_guard<std::mutex> hold(lock_);
        closed_ = true;
        ready_.notify_all();
    }

    std::optional<PackJob> next() {
        std::unique_lock<std::mutex> hold(lock_);
        ready_.wait(hold, [&] { return !jobs_.empty() || closed_ || !failure_.empty(); });
        if (!failure_.empty() || jobs_.empty()) return std::nullopt;
        PackJob job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    void fail(const std::string& message) {
        const std::lock_guard<std::mutex> hold(lock_);
        if (failure_.empty()) failure_ = message;
        ready_.notify_all();
    }

    std::string failure() {
        const std::lock_guard<std::mutex> hold(lock_);
        return failure_;
    }

private:
    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<PackJob> jobs_;
    bool closed_ = false;
    std::string failure_;
};

// Packs what `feed` puts on the queue with `threads` threads; throws the first failure, naming its input.
void pack_all(const orvanta::kzv::Key& key, int level, unsigned threads, const std::function<void(PackQueue&)>& feed) {
    PackQueue queue;
    std::vector<std::thread> packers;
    for (unsigned t = 0; t < threads; ++t) {
        packers.emplace_back([&] {
            while (std::optional<PackJob> job = queue.next()) {
                try {
                    // Each file gets its own IV inside pack().
                    const std::vector<uint8_t> file = orvanta::kzv::pack(key, read_file(job->in), level);
                    write_file(job->out, std::string(file.begin(), file.end()));
                } catch (const std::exception& error) {
                    queue.fail(job->in + ": " + error.what());
                }
            }
        });
    }
    try {
        feed(queue);
    } catch (const std::exception& error) {
        queue.fail(error.what());
    }
    queue.close();
    for (std::thread& packer : packers) packer.join();
    if (const std::string failure = queue.failure(); !failure.empty()) throw std::runtime_error(failure);
}

// Pairs from the command line, largest input first, so no thread is left with a big file at the end.
void feed_arguments(PackQueue& queue, char** first, char** last) {
    std::vector<std::pair<uintmax_t, PackJob>> sized;
    for (char** at = first; at + 1 < last; at += 2) {
        std::error_code unknown_size;
        const uintmax_t size = std::filesystem::file_size(at[0], unknown_size);
        sized.push_back({unknown_size ? 0 : size, PackJob{at[0], at[1]}});
    }
    std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [size, job] : sized) queue.push(std::move(job));
}

// Lines "<in.json><TAB><out.kzv>" until the end of standard input.
void feed_standard_input(PackQueue& queue) {
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
            throw std::invalid_argument("standard input: expected <in.json><TAB><out.kzv>, got: " + line);
        }
        queue.push({line.substr(0, tab), line.substr(tab + 1)});
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    const char* key_text = std::getenv("ORVANTA_DATA_FILE_KEY");
    if (key_text == nullptr) {
        std::cerr << "kzv: ORVANTA_DATA_FILE_KEY is not set (the data-file key, 64 hexadecimal digits)\n";
        return 1;
    }
    const orvanta::kzv::Key key = orvanta::kzv::parse_key_hex(key_text);

    if (command == "pack") {
        int level = orvanta::kzv::kDefaultLevel;
        unsigned threads = available_cpus();
        int at = 2;
        for (; at + 1 < argc && std::string(argv[at]).starts_with("--"); at += 2) {
            const std::string option = argv[at];
            if (option == "--level") {
                level = small_number(argv[at + 1], "--level");
                if (level > 9) throw std::invalid_argument("--level must be 1 to 9");
            } else if (option == "--jobs") {
                threads = static_cast<unsigned>(small_number(argv[at + 1], "--jobs"));
            } else {
                return usage();
            }
        }
        if (at + 1 == argc && std::string(argv[at]) == "-") {
            pack_all(key, level, threads, feed_standard_input);
            return 0;
        }
        if (at >= argc || (argc - at) % 2 != 0) return usage();
        pack_all(key, level, threads, [&](PackQueue& queue) { feed_arguments(queue, argv + at, argv + argc); });
        return 0;
    }
    if (command == "unpack" && (argc == 3 || argc == 4)) {
        const std::string json = orvanta::kzv::unpack(key, read_bytes(argv[2]));
        if (argc == 4) {
            write_file(argv[3], json);
        } else {
            std::cout << json;
        }
        return 0;
    }
    if (command == "verify") {
        int failures = 0;
        for (int i = 2; i < argc; ++i) {
            try {
                orvanta::kzv::unpack(key, read_bytes(argv[i]));
            } catch (const std::exception& error) {
                std::cerr << argv[i] << ": " << error.what() << "\n";
                ++failures;
            }
        }
        std::cout << (argc - 2 - failures) << " valid, " << failures << " invalid\n";
        return failures == 0 ? 0 : 1;
    }
    return usage();
} catch (const std::exception& error) {
    std::cerr << "kzv: " << error.what() << "\n";
    return 1;
}
