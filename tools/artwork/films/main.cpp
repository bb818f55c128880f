// Films each hero's transformation and special attack.

#include <algorithm>

#include "Film.h"

namespace {

using namespace artwork;

void Generate(tools::Generator& out) {
    const GameTable game = GameTable::Load(out.Assets());
    // The first enemy in the table is the opponent in every special attack, so the table must have
    // one.
    const Hero& enemy = *std::ranges::find_if(game.heroes, &Hero::IsEnemy);
    // Goes only into the special attack's key: the transformation film gets neither enemy nor
    // stage, so a change to them leaves its key alone.
    const std::string battlefield = Studio::Fingerprint(out, enemy) + Studio::StageFingerprint(out);
    for (const Hero& hero : game.heroes) {
        if (hero.IsEnemy()) continue;
        // Both films' keys begin with this.
        const std::string knight = tools::HashOf(
            {Studio::Fingerprint(out, hero), hero.name, hero.title, hero.type, std::to_string(hero.number)});
        out.WriteCached("bundled/" + hero.HenshinPath(), knight,
                        [&] { return TransformationFilm(out, hero)->Record(); });
        out.WriteCached("bundled/" + hero.SpAttackPath(), knight + battlefield,
                        [&] { return SpecialAttackFilm(out, hero, enemy)->Record(); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    return tools::Generator::Run(argc, argv, Generate);
}
