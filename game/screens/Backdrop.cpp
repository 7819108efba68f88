#include "game/screens/Backdrop.h"

#include "game/play/randomNumberTable.h"

namespace game {

engine::NodeHandle drawBackdropDisc(engine::Engine& engine, engine::NodeHandle parent, const BackdropDisc& disc) {
    // Bars beside a landscape screen's game area continue the disc's outer colour.
    engine.backend.setBackgroundColor(disc.second);
    engine::NodeHandle circle = engine.displayList.createCircle(parent, disc.centreX, disc.centreY, disc.radius);
    engine::Node& node = *engine.displayList.get(circle);
    node.fill = engine::Paint::gradient(disc.first, disc.second, disc.direction);
    node.rotation = disc.turn;
    return circle;
}

std::vector<engine::NodeHandle> drawStarField(engine::Engine& engine, engine::NodeHandle parent,
                                              const SharedSheets& sheets, const StarField& field,
                                              const std::string& ownTag) {
    engine::Random& random = engine.random;
    const std::vector<int> xs = randomNumberTable(random, static_cast<int>(field.xLow), static_cast<int>(field.xHigh),
                                                  field.count + 1);
    const std::vector<int> ys = randomNumberTable(random, static_cast<int>(field.yLow), static_cast<int>(field.yHigh),
                                                  field.count + 1);
    std::vector<engine::NodeHandle> stars;
    const std::size_t count = std::min(xs.size(), ys.size());
    for (std::size_t k = count; k >= 1; --k) {
        engine::NodeHandle star = engine.displayList.createImage(parent, sheets.star, 1);
        engine::Node& node = *engine.displayList.get(star);
        node.xScale = node.yScale = field.baseScale * random.between(2, 3);
        node.x = xs[k - 1];
        node.y = ys[k - 1];
        node.rotation = random.between(1, 360);
        engine.tweens.blink(star, random.between(4000, 10000), ownTag);
        stars.push_back(star);
    }
    return stars;
}

}  // namespace game
