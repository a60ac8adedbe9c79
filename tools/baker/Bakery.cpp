/*
 * Bakes each art folder except the shared parts into page images and a manifest, and skips an
 * atlas whose files are up to date. BakeArt composes the drawings of all atlases in parallel,
 * rejects addresses used twice, bakes in parallel, and then writes the index and deletes leftover
 * files. The steps communicate through AtlasJob: composing fills the drawings, baking fills the
 * outputs, and the clean-up trusts those outputs. ReadAtlas stops after composing and writes
 * nothing.
 */
#include "tools/baker/Bakery.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "tools/baker/AtlasSource.h"
#include "tools/baker/Bitmap.h"
#include "tools/baker/Files.h"
#include "tools/baker/PageLayout.h"

namespace bellhop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPartsFolder = "parts";
constexpr const char* kAtlasFolder = "Atlases";
constexpr const char* kIndexFile = "AtlasDatas.json";
/// Raise this when the same drawings should give other pixels, so that existing builds bake again.
constexpr int kRendererRevision = 1;

struct AtlasJob {
    std::string name;
    std::vector<Drawing> drawings;
    /// The names of its files in the atlas folder.
    std::set<std::string> outputs;
    // Set only after the pages and the manifest were written; BakeArt returns the names of these
    // jobs.
    bool baked = false;

    std::string Manifest() const { return name + ".atlas"; }
    std::string PageFile(size_t page) const { return fmt::format("{}_{}.png", name, page); }
};

void ForEachInParallel(std::vector<AtlasJob>& jobs, const std::function<void(AtlasJob&)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one
    // worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic counter hands each index to exactly one worker, so the work needs no lock
            // as long as it changes nothing but its own job.
            for (size_t job = next++; job < jobs.size(); job = next++) {
                work(jobs[job]);
            }
        });
    }
    // get rethrows what a worker threw. The futures come from std::async and wait in their
    // destructors, so the remaining workers end before the counter and the jobs they refer to can
    // go away.
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

void RejectDuplicateAddresses(const std::vector<AtlasJob>& jobs) {
    // The views point into the drawings, which must not change while this map is in use. A clash
    // within one atlas already fails in AtlasSource; this finds those between atlases.
    std::map<std::string_view, std::string_view> origins;
    for (const AtlasJob& job : jobs) {
        for (const Drawing& drawing : job.drawings) {
            const auto [first, added] = origins.emplace(drawing.address, drawing.origin);
            if (!added) {
                throw std::runtime_error(fmt::format("{}: address \"{}\" is already used at {}", drawing.origin,
                                                     drawing.address, first->second));
            }
        }
    }
}

/// The text of the atlas file. It holds a hash of the drawings, so equal text means that the pages are up to date too.
std::string DescribeAtlas(const AtlasJob& job, const std::vector<PageLayout>& pages) {
    nlohmann::json atlas{{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    std::string sources = std::to_string(kRendererRevision);
    for (size_t page = 0; page < pages.size(); ++page) {
        atlas["pages"].push_back({{"file", job.PageFile(page)}, {"size", pages[page].size}});
        for (const PageLayout::Place& place : pages[page].places) {
            const Drawing& drawing = job.drawings[place.drawing];
            atlas["sprites"][drawing.address] = {{"page", page},
                                                 {"rect", {place.x, place.y, drawing.texels[0], drawing.texels[1]}},
                                                 {"size", drawing.size},
                                                 {"pivot", drawing.pivot},
                                                 {"border", drawing.border}};
            // Only the SVG text needs hashing, since positions, sizes, pivots and borders stand in
            // the manifest themselves. Sources are added in page order, after the renderer
            // revision.
            sources += drawing.svg;
        }
    }
    // Padded to 16 hex digits, so a hash of 255 reads 00000000000000ff. std::hash may differ
    // between standard libraries; the texts then differ and the atlas is baked again.
    atlas["hash"] = fmt::format("{:016x}", std::hash<std::string>()(sources));
    return atlas.dump() + '\n';
}

Bitmap RenderPage(const PageLayout& layout, const std::vector<Drawing>& drawings) {
    Bitmap page(layout.size[0], layout.size[1]);
    for (const PageLayout::Place& place : layout.places) {
        Bitmap sprite = Bitmap::Render(drawings[place.drawing]);
        // Has to come before pasting, because the margin repeats the edge texels with whatever
        // colour they have by then.
        sprite.BleedColours();
        page.PasteExtruded(sprite, place.x, place.y, kSpriteMargin);
    }
    return page;
}

void BakeAtlas(AtlasJob& job, const fs::path& folder) {
    const std::vector<PageLayout> pages = PackPages(job.drawings);
    const std::string description = DescribeAtlas(job, pages);
    // The outputs are recorded before the early return below. Otherwise RemoveStaleOutputs would
    // delete the files of an atlas that was up to date.
    job.outputs.insert(job.Manifest());
    for (size_t page = 0; page < pages.size(); ++page) {
        job.outputs.insert(job.PageFile(page));
    }
    const bool complete = std::ranges::all_of(job.outputs, [&](const auto& file) { return fs::exists(folder / file); });
    // Completeness is tested first, so the manifest is read only if it exists.
    if (complete && ReadWholeFile(folder / job.Manifest()) == description) {
        return;
    }
    // The atlas file vouches for the pages, so it goes first and comes back last.
    fs::remove(folder / job.Manifest());
    // If the run stops in this loop, the manifest is missing, so the next run finds the atlas
    // incomplete and renders every page again.
    for (size_t page = 0; page < pages.size(); ++page) {
        RenderPage(pages[page], job.drawings).SavePng(folder / job.PageFile(page));
    }
    ReplaceFile(folder / job.Manifest(), description);
    job.baked = true;
}

void WriteIndex(const std::vector<AtlasJob>& jobs, const fs::path& file) {
    nlohmann::json atlases = nlohmann::json::array();
    for (const AtlasJob& job : jobs) {
        std::vector<std::string> addresses;
        std::ranges::transform(job.drawings, std::back_inserter(addresses), &Drawing::address);
        // The name is relative to the output folder: atlas "ui" is listed as "Atlases/ui.atlas".
        atlases.push_back({{"name", fmt::format("{}/{}", kAtlasFolder, job.Manifest())}, {"sp", addresses}});
    }
    const std::string text = nlohmann::json{{"datas", atlases}}.dump() + '\n';
    // An index with the same text is left alone, so its modification time does not change either.
    if (!fs::exists(file) || ReadWholeFile(file) != text) {
        ReplaceFile(file, text);
    }
}

void RemoveStaleOutputs(const std::vector<AtlasJob>& jobs, const fs::path& folder) {
    for (const fs::path& file : SortedEntries(folder)) {
        // Whatever no job claims is deleted, so nothing else can be kept in this folder. If atlas
        // "ui" shrinks from three pages to two, ui_2.png goes here.
        if (std::ranges::none_of(jobs, [&](const AtlasJob& job) { return job.outputs.contains(file.filename()); })) {
            fs::remove(file);
        }
    }
}

void RequireFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw std::runtime_error(folder.string() + ": there is no such folder");
    }
}

}  // namespace

std::vector<Drawing> ReadAtlas(const fs::path& artFolder, const std::string& name) {
    RequireFolder(artFolder / name);
    const SheetFolder parts(artFolder / kPartsFolder);
    return ComposeDrawings(AtlasSource(artFolder / name, parts));
}

std::vector<std::string> BakeArt(const fs::path& artFolder, const fs::path& outFolder) {
    RequireFolder(artFolder);
    std::vector<AtlasJob> jobs;
    for (const fs::path& folder : SortedEntries(artFolder)) {
        if (fs::is_directory(folder) && folder.filename() != kPartsFolder) {
            jobs.push_back({.name = folder.filename()});
        }
    }
    // One set of parts is shared by all workers through a const reference, and it has to live
    // until the last AtlasSource is done.
    const SheetFolder parts(artFolder / kPartsFolder);
    ForEachInParallel(jobs,
                      [&](AtlasJob& job) { job.drawings = ComposeDrawings(AtlasSource(artFolder / job.name, parts)); });
    // Runs before the output folder is touched, so a clash leaves the previous build as it was.
    RejectDuplicateAddresses(jobs);

    const fs::path atlasFolder = outFolder / kAtlasFolder;
    fs::create_directories(atlasFolder);
    ForEachInParallel(jobs, [&](AtlasJob& job) { BakeAtlas(job, atlasFolder); });
    WriteIndex(jobs, outFolder / kIndexFile);
    // Comes last because it needs the outputs of every job. An exception in an earlier step skips
    // it, and no leftover files are deleted.
    RemoveStaleOutputs(jobs, atlasFolder);

    std::vector<std::string> baked;
    for (const AtlasJob& job : jobs) {
        if (job.baked) {
            baked.push_back(job.name);
        }
    }
    return baked;
}

}  // namespace bellhop
