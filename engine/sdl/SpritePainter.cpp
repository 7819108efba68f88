/*
 * Turns sheet frames, cached text and particles into textured triangles. The three draw methods
 * share one buffer: each clears it, fills it with quads or octagons and submits it once with a
 * single texture. Colors are multiplied by their alpha before they reach the vertices, and the
 * emitter's blend mode is chosen to match. A draw that lacks its texture or frame returns before
 * it touches the buffer.
 */
#include "engine/sdl/SpritePainter.h"

#include "engine/particles/ParticleEmitter.h"

#include <array>

namespace engine {

namespace {

constexpr DisplayList::Box wholeTexture{0.0, 0.0, 1.0, 1.0};
constexpr Color embossLight{1.0, 1.0, 1.0, 1.0};
constexpr Color embossDark{0.0, 0.0, 0.0, 1.0};
// The two factor numbers that setBlendMode compares with, in the numbering blendFactorOf takes.
constexpr int glOne = 1;
constexpr int glSourceAlpha = 770;
// The octagon whose sides touch the unit circle, its corners on the unit
// square: a round particle drawn on it leaves a sixth of the square's
// transparent pixels unblended.
constexpr double octagonCut = 0.41421356237309503;  // tan(22.5 degrees)
constexpr std::array<Point, 8> octagon{{{octagonCut, -1.0},
                                        {1.0, -octagonCut},
                                        {1.0, octagonCut},
                                        {octagonCut, 1.0},
                                        {-octagonCut, 1.0},
                                        {-1.0, octagonCut},
                                        {-1.0, -octagonCut},
                                        {-octagonCut, -1.0}}};

// A number outside the table counts as ONE, so the composed mode always gets a valid factor.
SDL_BlendFactor blendFactorOf(int glFactor) {
    switch (glFactor) {
    case 0: return SDL_BLENDFACTOR_ZERO;
    case 1: return SDL_BLENDFACTOR_ONE;
    case 768: return SDL_BLENDFACTOR_SRC_COLOR;
    case 769: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case 770: return SDL_BLENDFACTOR_SRC_ALPHA;
    case 771: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case 772: return SDL_BLENDFACTOR_DST_ALPHA;
    case 773: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case 774: return SDL_BLENDFACTOR_DST_COLOR;
    case 775: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    default: return SDL_BLENDFACTOR_ONE;
    }
}

}  // namespace

SpritePainter::SpritePainter(SDL_Renderer* sdlRenderer, SdlTextCache& cache, SdlImageLoader& loader)
    : renderer(sdlRenderer), textCache(cache), images(loader) {}

void SpritePainter::drawImage(const Node& node, const DisplayList::Box& box, const Affine& toPixels, double alpha) {
    // The cast gives null for a missing texture and for one of another class; either way nothing
    // is drawn.
    const auto* texture = node.sheet ? dynamic_cast<const SdlTexture*>(node.sheet->texture.get()) : nullptr;
    if (!texture || !node.sheet->info || !node.sheet->info->hasFrame(node.frame)) return;
    const SheetFrame& frame = node.sheet->info->frame(node.frame);
    // These sizes are divisors below: the frame's for the trim offset, the texture's for the
    // source rectangle.
    if (frame.width <= 0 || frame.height <= 0 || texture->pixelWidth() <= 0 || texture->pixelHeight() <= 0) return;

    // A trimmed frame sits at its offset inside the untrimmed anchor box.
    double left = box.left;
    double top = box.top;
    if (frame.trimmed) {
        // The offset is in frame units and is scaled to the node's size: a frame 50 wide drawn 100
        // wide with sourceX 10 moves right by 20.
        left += frame.sourceX * node.width / frame.width;
        top += frame.sourceY * node.height / frame.height;
    }
    // Takes frame coordinates to texture pixels: at scale 2, a frame at x 64 in a texture 512
    // pixels wide starts at 128 / 512 = 0.25.
    const double scale = node.sheet->pixelScale;
    const double textureWidth = texture->pixelWidth();
    const double textureHeight = texture->pixelHeight();
    const DisplayList::Box source{frame.x * scale / textureWidth, frame.y * scale / textureHeight,
                                  (frame.x + frame.width) * scale / textureWidth,
                                  (frame.y + frame.height) * scale / textureHeight};
    buffer.clear();
    // The quad has the node's own size; the box gives only its top left corner, so a trimmed frame
    // isn't stretched over the untrimmed box.
    addQuad(toPixels, {left, top, left + node.width, top + node.height}, source,
            GeometryBuffer::toPremultipliedSdlColor({}, alpha));
    buffer.submit(renderer, texture->get());
}

void SpritePainter::drawText(const Node& node, const Affine& toPixels, double alpha) {
    const SdlTextCache::TextImage& image = textCache.image(node.text);
    if (!image.texture) return;
    // The anchor is a fraction of the image: 0.5 with a width of 80 puts the left edge at -40,
    // centring the text on the node's origin.
    const double left = -node.anchorX * image.width;
    const double top = -node.anchorY * image.height;
    const DisplayList::Box box{left, top, left + image.width, top + image.height};
    // The emboss colors are opaque themselves, so the text's own alpha is multiplied in here to
    // make them fade with it.
    const double textAlpha = alpha * Color::clampUnit(node.text.color.a);
    buffer.clear();
    if (node.text.embossed) {
        // The light copy sits one unit lower and the dark one a unit higher. The text comes last
        // and covers both, leaving only their rims in view.
        addQuad(toPixels, {box.left, box.top + 1.0, box.right, box.bottom + 1.0}, wholeTexture,
                GeometryBuffer::toPremultipliedSdlColor(embossLight, textAlpha));
        addQuad(toPixels, {box.left, box.top - 1.0, box.right, box.bottom - 1.0}, wholeTexture,
                GeometryBuffer::toPremultipliedSdlColor(embossDark, textAlpha));
    }
    addQuad(toPixels, box, wholeTexture, GeometryBuffer::toPremultipliedSdlColor(node.text.color, alpha));
    buffer.submit(renderer, image.texture);
}

void SpritePainter::drawEmitter(const Node& node, const Affine& toPixels, double alpha) {
    if (!node.emitter || node.emitter->particles().empty()) return;
    const std::string& path = node.emitter->params().textureFileName;
    if (path.empty()) return;
    const std::shared_ptr<SdlTexture> texture = images.loadTexture(path);
    if (!texture) return;
    buffer.clear();
    for (const Particle& particle : node.emitter->particles()) {
        const double half = particle.size / 2.0;
        // Combines the particle's position and rotation with the node's mapping, so its corners
        // can be given around (0, 0).
        const Affine placed = toPixels.then(Affine::forNode(particle.x, particle.y, particle.rotation, 1.0, 1.0));
        const SDL_Color color = GeometryBuffer::toPremultipliedSdlColor({particle.r, particle.g, particle.b, particle.a}, alpha);
        if (texture->isRound())
            addOctagon(placed, half, color);
        else
            addQuad(placed, {-half, -half, half, half}, wholeTexture, color);
    }
    // SDL keeps the blend mode on the texture, so it has to be set before the submit.
    setBlendMode(texture->get(), node.blendSource, node.blendDestination);
    buffer.submit(renderer, texture->get());
}

void SpritePainter::addQuad(const Affine& toPixels, const DisplayList::Box& local, const DisplayList::Box& source,
                            SDL_Color color) {
    // The triangles count on the four vertices having consecutive indices, clockwise from the top
    // left. They share the diagonal from there to the bottom right.
    const int first = buffer.addVertex(toPixels.apply({local.left, local.top}), color, {source.left, source.top});
    buffer.addVertex(toPixels.apply({local.right, local.top}), color, {source.right, source.top});
    buffer.addVertex(toPixels.apply({local.right, local.bottom}), color, {source.right, source.bottom});
    buffer.addVertex(toPixels.apply({local.left, local.bottom}), color, {source.left, source.bottom});
    buffer.addTriangle(first, first + 1, first + 2);
    buffer.addTriangle(first, first + 2, first + 3);
}

void SpritePainter::addOctagon(const Affine& toPixels, double half, SDL_Color color) {
    int first = 0;
    for (std::size_t corner = 0; corner < octagon.size(); ++corner) {
        const Point unit = octagon[corner];
        // Texture coordinates map -1..1 to 0..1, so a corner at x 0.414 samples at 0.707.
        const int index = buffer.addVertex(toPixels.apply({unit.x * half, unit.y * half}), color,
                                           {(unit.x + 1.0) / 2.0, (unit.y + 1.0) / 2.0});
        if (corner == 0) first = index;
        // A fan around the first corner: from the third on, each corner closes a triangle with the
        // one before it, so eight corners give six triangles.
        if (corner >= 2) buffer.addTriangle(first, index - 1, index);
    }
}

// A source alpha factor becomes ONE, or alpha would count twice: a white pixel at alpha 0.5 would
// add 0.25 instead of 0.5.
void SpritePainter::setBlendMode(SDL_Texture* texture, int glSource, int glDestination) {
    // The color arrives already multiplied by its alpha.
    const int source = glSource == glSourceAlpha ? glOne : glSource;
    // Only the color factors follow the node. Alpha is always source + destination * (1 - source),
    // whatever the color blending.
    const SDL_BlendMode custom = SDL_ComposeCustomBlendMode(
        blendFactorOf(source), blendFactorOf(glDestination), SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // SDL returns 0 once the renderer has accepted the mode; otherwise the nearest built-in one is
    // picked by the destination factor.
    if (SDL_SetTextureBlendMode(texture, custom) == 0) return;
    // The software renderer takes only the built-in modes.
    SDL_SetTextureBlendMode(texture, glDestination == glOne ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

}  // namespace engine
