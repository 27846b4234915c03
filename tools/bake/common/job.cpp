/*
 * Runs the bake jobs in parallel and brings the output folder in line with what they make. A job's
 * sources, its name and the baker's shared code are hashed into a key. A receipt under that key in
 * the output folder lets the job be skipped; failing that, its product comes from the cache, or is
 * made and then cached. Once all jobs have succeeded, the names they claim and need are checked
 * against one another, the shared files are joined and stale files are removed. Products are
 * stored as fields in a fixed order, so each pack has an unpack that must match it.
 */
#include "bake/common/job.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <sstream>
#include <thread>

#include "runtime/packed.h"

namespace qp::bake {
namespace {

void pack(Packer& out, const std::map<std::string, std::string>& files) {
    out(files.size());
    for (const auto& [path, bytes] : files) out(path, bytes);
}

void unpack(Unpacker& in, std::map<std::string, std::string>& files) {
    // The path is read before the bytes, because the argument is evaluated before the call that
    // fills it.
    for (auto count = in.next<std::size_t>(); count > 0; --count) in(files[in.next<std::string>()]);
}

void pack(Packer& out, const std::vector<AssetName>& names) {
    out(names.size());
    for (const AssetName& asset : names) {
        // -1 stands for no number, so unpack takes a negative one as none, while 0 stays a real
        // number.
        out(asset.type, asset.name, asset.where.file, asset.where.line, asset.number.value_or(-1));
    }
}

void unpack(Unpacker& in, std::vector<AssetName>& names) {
    for (auto count = in.next<std::size_t>(); count > 0; --count) {
        AssetName& asset = names.emplace_back();
        in(asset.type, asset.name, asset.where.file, asset.where.line);
        if (const int number = in.next<int>(); number >= 0) asset.number = number;
    }
}

// The key goes first, so that fetch can turn down a file stored under another key before it reads
// the rest. The order of the fields must be the same in both.
void store(const fs::path& path, const std::string& key, const Product& product) {
    Packer out;
    out(key);
    pack(out, product.files);
    pack(out, product.pieces);
    pack(out, product.claims);
    pack(out, product.needs);
    writeFile(path, out.bytes());
}

// Nothing if the file is missing, damaged, or stored under another key.
std::optional<Product> fetch(const fs::path& path, const std::string& key) {
    if (!exists(path)) return {};
    const std::string bytes = readFile(path);
    try {
        Unpacker in(bytes, path);
        if (in.next<std::string>() != key) return {};
        Product product;
        unpack(in, product.files);
        unpack(in, product.pieces);
        unpack(in, product.claims);
        unpack(in, product.needs);
        return product;
    } catch (const AssetError&) {
        return {};
    }
}

// A receipt is a product without the content of its files: proof that the output folder has them.
Product deliver(const Job& job, const std::string& key, const Folders& folders) {
    const fs::path receiptPath = folders.output / "bake-receipts" / (job.name + ".receipt");
    // The matching key vouches for the content; here the files need only exist.
    const auto isDelivered = [&](const auto& file) { return exists(folders.output / file.first); };
    if (auto receipt = fetch(receiptPath, key)) {
        if (std::all_of(receipt->files.begin(), receipt->files.end(), isDelivered)) return *receipt;
    }

    auto product = fetch(folders.cache / key, key);
    if (!product) {
        job.make(product.emplace());
        // Stored before delivery, while the files still have their bytes.
        store(folders.cache / key, key, *product);
    }
    // Were the old receipt left and the bake stopped halfway, going back to the old sources would
    // match it again, with some files already replaced.
    remove(receiptPath);
    for (auto& [path, bytes] : product->files) {
        writeFile(folders.output / path, bytes);
        // Only the paths are needed from here on, by the receipt and by finishOutput.
        bytes = std::string();
    }
    store(receiptPath, key, *product);
    return *product;
}

// All claims are gathered before any need is looked up, since a later job may claim what an
// earlier one needs.
void checkNames(const std::vector<Product>& products, std::vector<std::string>& faults) {
    std::map<std::string, const AssetName*> owners;
    const auto claim = [&](const AssetName& asset, const std::string& what) {
        // emplace keeps the first claimant, so a second sprite numbered 7 gets the first one's
        // address back and is reported.
        const AssetName* owner = owners.emplace(what, &asset).first->second;
        if (owner == &asset) return;
        faults.push_back(asset.where.text() + ": " + what + " is taken by " + owner->name + " at " +
                         owner->where.text());
    };
    for (const Product& product : products) {
        for (const AssetName& asset : product.claims) {
            claim(asset, asset.type + " name " + asset.name);
            if (asset.number) claim(asset, asset.type + " number " + std::to_string(*asset.number));
        }
    }
    for (const Product& product : products) {
        for (const AssetName& asset : product.needs) {
            if (owners.contains(asset.type + " name " + asset.name)) continue;
            faults.push_back(asset.where.text() + ": there is no " + asset.type + " " + asset.name);
        }
    }
}

// The files that the baker has written into the output folder, one path a line. Others share the folder (the build
// writes sources of its own into generated/), so only what is listed here is ever removed.
const char* const writtenList = "bake-receipts/written.list";

std::set<std::string> readWritten(const fs::path& output) {
    std::set<std::string> paths;
    // A folder baked before the list was kept: all of assets/ is the baker's.
    if (!exists(output / writtenList)) {
        for (const std::string& path : listFiles(output, "assets")) paths.insert(path);
        return paths;
    }
    std::istringstream lines(readFile(output / writtenList));
    for (std::string path; std::getline(lines, path);) {
        // Nothing outside these two folders gets into the list that decides what is removed.
        if (path.starts_with("assets/") || path.starts_with("generated/")) paths.insert(path);
    }
    return paths;
}

void writeWritten(const fs::path& output, const std::set<std::string>& paths) {
    std::string lines;
    for (const std::string& path : paths) lines += path + "\n";
    writeFile(output / writtenList, lines);
}

// Joins the shared files, and removes what the baker wrote before and no job makes any more.
void finishOutput(const std::vector<Product>& products, const fs::path& output) {
    std::map<std::string, std::string> joined;
    std::set<std::string> current;
    for (const Product& product : products) {
        // Appending in the order of the products, not in the order in which threads finished,
        // gives the same bytes on each bake.
        for (const auto& [path, piece] : product.pieces) joined[path] += piece;
        for (const auto& file : product.files) current.insert(file.first);
    }
    for (const auto& piece : joined) current.insert(piece.first);

    // Listed before any is removed, so that a bake stopped while it removes forgets none.
    std::set<std::string> written = readWritten(output);
    written.insert(current.begin(), current.end());
    writeWritten(output, written);
    for (const auto& [path, bytes] : joined) writeFile(output / path, bytes);
    for (const std::string& path : written) {
        if (!current.contains(path)) remove(output / path);
    }
    // The stale files are gone now, so the list can drop them.
    writeWritten(output, current);
}

}  // namespace

Key& Key::add(std::string_view bytes) {
    constexpr std::uint64_t prime = 0x100000001b3;
    for (unsigned char byte : bytes) hash_ = (hash_ ^ byte) * prime;
    // Mixing in the length tells "ab" then "c" from "a" then "bc".
    hash_ = (hash_ ^ bytes.size()) * prime;
    return *this;
}

// Hashes a file's path along with its content, so a rename changes the key too. A folder adds its
// files in sorted order, and a path that does not exist adds nothing.
Key& Key::addPath(const fs::path& root, const std::string& path) {
    if (is_regular_file(root / path)) return add(path).add(readFile(root / path));
    for (const std::string& file : listFiles(root, path)) addPath(root, file);
    return *this;
}

std::string Key::text() const { return std::to_string(hash_); }

void Product::addHeader(const std::string& path) {
    std::string text = "// Written by the baker.\n#pragma once\n\n#include \"runtime/asset.h\"\n\nnamespace qp {\n\n";
    for (const AssetName& asset : claims) {
        text += "inline constexpr " + asset.type + " " + asset.name + "{\"" + asset.name + "\"};\n";
    }
    files["generated/" + path] = text + "\n}  // namespace qp\n";
}

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& task) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one thread, and a thread that finds it at count
        // or beyond stops.
        for (std::size_t i = next++; i < count; i = next++) task(i);
    };
    // hardware_concurrency may return 0 when the number is unknown.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
}

std::vector<std::string> runJobs(const std::vector<Job>& jobs, const Folders& folders) {
    // A change to the shared code or the packed format gives all jobs new keys, so neither old
    // receipts nor old cache files match.
    const std::string commonKey =
        Key().addPath(folders.source, "tools/bake/common").addPath(folders.source, "src/runtime/packed.h").text();
    std::vector<Product> products(jobs.size());
    std::vector<std::string> faults(jobs.size());

    runInParallel(jobs.size(), [&](std::size_t i) {
        try {
            // Each task writes to its own slots, so no lock is needed. The name sets apart two
            // jobs with the same sources.
            products[i] = deliver(jobs[i], Key(jobs[i].key).add(jobs[i].name).add(commonKey).text(), folders);
        } catch (const BakeError& error) {
            faults[i] = error.what();
        } catch (const std::exception& error) {
            faults[i] = jobs[i].name + ": " + error.what();
        }
    });

    std::erase(faults, "");
    // A failed job leaves an empty product. Checking names would then report its assets as missing
    // wherever they are needed, and finishOutput would remove its files.
    if (faults.empty()) checkNames(products, faults);
    if (faults.empty()) finishOutput(products, folders.output);
    return faults;
}

}  // namespace qp::bake
