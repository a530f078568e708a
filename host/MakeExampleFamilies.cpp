// Writes the small family files that the drawing frame examples place:
//   dorvane-example-families DIR
// The files are made by the platform's own family file writer, so the same
// program always writes the same bytes; the shipped copies in examples/ are
// its output.
#include <iostream>
#include <string>
#include <vector>

#include "platform/DevService/FilePath.h"
#include "platform/DevService/StringUtil.h"
#include "platform/Model/Family.h"

namespace {

struct ExampleFamily {
    const char* file;
    std::vector<zarn::FamilyTypeDescription> types;
};

zarn::Box3d PlanBox(double width, double height) {
    // Anchored at its bottom-right corner, which the frame places by.
    return zarn::Box3d(zarn::Vector3d(-width, 0, 0), zarn::Vector3d(0, height, 0));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dorvane-example-families DIR\n";
        return 2;
    }
    const std::vector<ExampleFamily> families = {
        {"title-block.zfam", {{L"TitleBlock180x56", PlanBox(180, 56)}}},
        {"countersign-strip.zfam", {{L"Countersign100x20", PlanBox(100, 20)}}},
    };
    const std::string folder = argv[1];
    for (const ExampleFamily& family : families) {
        const std::string path = folder + "/" + family.file;
        std::wstring error;
        if (!zarn::FamilyUtils::WriteFamilyFile(zarn::FilePath::FromFileSystem(path), family.types, error)) {
            std::cerr << "dorvane-example-families: " << zarn::StringUtil::ToUtf8(error) << "\n";
            return 1;
        }
        std::cout << "wrote " << path << '\n';
    }
    return 0;
}
