#pragma once

#include <string>
#include <vector>

#include "ManifestFields.h"
#include "PackPlan.h"

// The parts of an atlas region that the atlas reader hands on: its shapes and walls, and how it is pictured.
namespace datagen::manifest {

void readShapes(const Json& list, const std::string& where, std::vector<HitShape>& out,
                std::vector<std::string>& errors);
void readGrooves(const Json& object, const std::string& where, GroovePlan& grooves, std::vector<std::string>& errors);
void readMarks(const Json& list, const std::string& where, std::vector<MarkPlan>& marks,
               std::vector<std::string>& errors);
// A region's wallsOf names a hit map of its own atlas with its own size; its shapes are copied over.
void resolveWalls(AtlasPlan& atlas, const std::string& where, std::vector<std::string>& errors);

// How a region is pictured: its looks, colours and icons, the icons found in the icon table where none
// is given (by the frame's label first, then by the region's name).
void readPicture(const Reader& rr, RegionPlan& region);

} // namespace datagen::manifest
