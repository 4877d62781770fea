#pragma once

#include <QImage>
#include <map>

#include "engine/detail/node.h"
#include "engine/sprite.h"

class QPainter;

namespace engine::detail {

class World;

class SpriteNode : public Node {
public:
    SpriteNode(Scene& scene, SpriteSpec spec, SpriteNode* parent);

    bool visible() const override { return spec.visible && (!parent || parent->visible()); }
    void set_visible(bool visible) override;
    Vec2 get(Channel channel) const override;
    void set(Channel channel, Vec2 value) override;
    void place(Vec2 position) override;
    void destroy() override;

    Vec2 world_position() const;
    // Which of `spec.frames` is due.
    std::size_t frame() const;
    void look_changed();

    SpriteSpec spec;
    SpriteNode* parent;
    std::vector<SpriteNode*> children;
    std::int64_t born;
    float alpha = 1;
    Vec2 shake;
    float shake_rotation = 0;
    Vec2 velocity;

    // Where its path in this step began; empty after a jump.
    std::optional<Vec2> swept_from;
    // Rises whenever it is hidden, which ends all its contacts.
    int showing = 0;
    struct Contact {
        std::weak_ptr<Node> body;
        int showing;
    };
    struct Trigger {
        std::vector<std::string> tags;
        std::function<void(Sprite)> handler;
        std::vector<Contact> inside;
    };
    std::vector<std::shared_ptr<Trigger>> triggers;

    // Its picture or text as last rasterised, one for each frame.
    std::vector<QImage> rasters;
    qreal raster_scale = 0;

private:
    void end_contacts();
};

// The sprites of one scene: it moves their bodies, finds their contacts and draws them.
class World {
public:
    explicit World(Scene& scene) : scene_(scene) {}

    Sprite add(SpriteSpec spec, SpriteNode* parent);
    Sprite find(std::string_view name) const;
    int sprite_count() const { return static_cast<int>(sprites_.size()); }

    void step();
    void sweep();

    // Whether anything looks different since the last time this was asked.
    bool take_changed();
    void changed() { changed_ = true; }

    // One picture on its way to the screen. `place` maps the picture's pixels to the painter's.
    struct Blit {
        const QImage* image;
        QTransform place;
        qreal opacity;
    };
    // Back to front, for a canvas of `scale` pixels to the unit.
    std::vector<Blit> blits(qreal scale);
    void paint(QPainter& painter, qreal scale);

    std::map<std::string, std::function<SpriteSpec()>, std::less<>> templates;

private:
    void find_contacts(SpriteNode& owner, SpriteNode::Trigger& trigger);

    Scene& scene_;
    std::vector<std::shared_ptr<SpriteNode>> sprites_;  // oldest first
    bool changed_ = true;
};

}  // namespace engine::detail
