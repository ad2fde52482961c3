/*
 * Feeds small JSON texts to ContentManifest::Parse and checks which ManifestFault it reports.
 * WithFiles and FileAt build an otherwise valid manifest around the one part under test, and
 * FaultOf turns the thrown ManifestError into a value that can be compared.
 */
#include "native/content/content_manifest.hpp"

#include "base/format.hpp"

#include <gtest/gtest.h>

namespace quarne::native {
namespace {

const std::string Digest(64, 'a');

std::string WithFiles(std::string_view files) {
    return base::Format(R"({{"schema": 1, "channel": "resources", "version": "1", "files": [{0}]}})", files);
}

std::string FileAt(std::string_view path) {
    return base::Format(R"({{"path": "{0}", "bytes": 1, "sha256": "{1}"}})", path, Digest);
}

ManifestFault FaultOf(const std::string& text) {
    try {
        ContentManifest::Parse(text, "resources");
        return ManifestFault::None;
    } catch (const ManifestError& error) {
        return error.Reason;
    }
}

TEST(ContentManifest, NamesWhatIsWrong) {
    // The texts stop at the key under test, so they also fix the order of the checks: with schema
    // 2 the missing channel is not reported. The last two show that paths are compared once
    // normalized, where "./a//b" equals "a/b", and that "a" cannot be both a file and a folder.
    const std::pair<std::string, ManifestFault> cases[] = {
        {WithFiles(""), ManifestFault::None},
        {"<html>", ManifestFault::Json},
        {"[]", ManifestFault::Json},
        {R"({"schema": 2})", ManifestFault::Schema},
        {R"({"schema": 1, "channel": "map"})", ManifestFault::Channel},
        {R"({"schema": 1, "channel": "resources", "version": " "})", ManifestFault::Version},
        {R"({"schema": 1, "channel": "resources", "version": "1", "files": {}})", ManifestFault::Files},
        {WithFiles(R"({"path": "a", "bytes": -1, "sha256": ")" + Digest + "\"}"), ManifestFault::File},
        {WithFiles(R"({"path": "a", "bytes": 1, "sha256": "abc"})"), ManifestFault::File},
        {WithFiles(FileAt("a/b") + "," + FileAt("./a//b")), ManifestFault::Path},
        {WithFiles(FileAt("a/b") + "," + FileAt("a")), ManifestFault::Path},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_EQ(FaultOf(text), fault) << text;
}

TEST(ContentManifest, RefusesPathsThatLeaveTheChannelOrTouchItsBookkeeping) {
    // The raw strings pass through JSON first, so two backslashes reach the path check as one.
    for (const auto* path :
         {"", ".", "/etc/passwd", R"(\\a)", "file:///a", "https://host/a", "C:a", "a/../../b", R"(..\\b)",
          R"(a\u0000b)", "a/", "a.PART", "installed-state.json", "./installed-state.json.tmp"})
        EXPECT_EQ(FaultOf(WithFiles(FileAt(path))), ManifestFault::Path) << path;
    // Two dots are refused only as a whole segment, and a backslash becomes a slash.
    EXPECT_EQ(ContentManifest::Parse(WithFiles(FileAt(R"(a..b\\c)")), "resources").Files[0].Path, "a..b/c");
}

}  // namespace
}  // namespace quarne::native
