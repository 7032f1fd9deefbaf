/*
 * Runs the normal content load for its problem lines alone: they are printed in the order they
 * were found, and success means the list stayed empty. GameContent keeps what was loaded.
 */
#include "src/content/ContentCheck.h"

#include <string>
#include <vector>

#include "src/content/GameContent.h"

namespace satchel {

bool ContentCheck::Run(const std::filesystem::path& assetsFolder, std::ostream& out,
                       const DestinationLoader::SceneCheck& knownScene) {
    std::vector<std::string> problems;
    GameContent::Load(assetsFolder, problems, knownScene);
    for (const std::string& problem : problems) out << problem << '\n';
    return problems.empty();
}

}  // namespace satchel
