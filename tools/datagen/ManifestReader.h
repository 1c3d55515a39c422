#pragma once

#include <array>
#include <string>
#include <vector>

#include "PackPlan.h"

namespace datagen {

// Reads every manifest (*.json directly inside the manifest folder, in name order) into one PackPlan and
// checks it: types, ranges, sizes that divide into their grids, unique names, all eight languages of
// every text. The format is described in tools/datagen/README.md.
class ManifestReader {
public:
    static constexpr std::array<const char*, 8> LANGUAGES = {"en", "ru", "it", "es", "ar", "hi", "vi", "tr"};

    // Adds one manifest's contents; fileName is used in messages only.
    void readText(const std::string& text, const std::string& fileName);
    // Reads the folder; false when it cannot be listed.
    bool readFolder(const std::string& folder);

    // Checks that need every file: duplicates across files and references between sections.
    void finish();

    const PackPlan& plan() const { return pack; }
    const std::vector<std::string>& errors() const { return problems; }
    const std::vector<std::string>& files() const { return fileNames; }

private:
    PackPlan pack;
    std::vector<std::string> problems;
    std::vector<std::string> fileNames;
};

} // namespace datagen
