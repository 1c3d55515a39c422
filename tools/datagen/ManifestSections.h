#pragma once

#include <string>
#include <vector>

#include "ManifestFields.h"
#include "PackPlan.h"

// One reader per manifest section; each adds what it reads to the pack and its problems to errors.
namespace datagen::manifest {

void readAtlas(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
               std::vector<std::string>& errors);
void readGlyphFont(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
                   std::vector<std::string>& errors);
void readSoundLibrary(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
                      std::vector<std::string>& errors);
void readMusic(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
               std::vector<std::string>& errors);
void readTexts(const Json& object, const std::string& where, const std::string& file, PackPlan& pack,
               std::vector<std::string>& errors);

} // namespace datagen::manifest
