/*
 * Routes each read and write to the store service of the current engine, looked up afresh on each
 * call, so no store pointer is kept here that could go stale. A failed lookup turns a read into
 * its default and a write into nothing. The compound operations and the writability check build on
 * the same lookup.
 */
#include "game/core/Saves.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/services/NoticeBoard.h"
#include "engine/store/Store.h"

namespace game {

namespace {
engine::Store* store() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->service<engine::Store>() : nullptr;
}
} // namespace

bool Saves::hasKey(std::string_view key) {
    auto* s = store();
    return s && s->has(key);
}
bool Saves::getBool(std::string_view key, bool def) {
    auto* s = store();
    return s ? s->getBool(key, def) : def;
}
int Saves::getInt(std::string_view key, int def) {
    auto* s = store();
    return s ? s->getInt(key, def) : def;
}
float Saves::getFloat(std::string_view key, float def) {
    auto* s = store();
    return s ? s->getFloat(key, def) : def;
}
std::string Saves::getString(std::string_view key, std::string def) {
    auto* s = store();
    return s ? s->getString(key, def) : def;
}
engine::Vec2 Saves::getVec2(std::string_view key, engine::Vec2 def) {
    auto* s = store();
    return s ? s->getVec2(key, def) : def;
}
void Saves::setBool(std::string_view key, bool v) {
    if (auto* s = store()) s->setBool(key, v);
}
void Saves::setInt(std::string_view key, int v) {
    if (auto* s = store()) s->setInt(key, v);
}
void Saves::setFloat(std::string_view key, float v) {
    if (auto* s = store()) s->setFloat(key, v);
}
void Saves::setString(std::string_view key, std::string_view v) {
    if (auto* s = store()) s->setString(key, v);
}

// The sum is formed in 64 bits and clamped before narrowing: 2147483000 plus 1000 is stored as
// 2147483647.
void Saves::addToInt(std::string_view key, long long n) {
    const long long total = static_cast<long long>(getInt(key, 0)) + n;
    setInt(key, static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX)));
}

// Without a store fn still runs, so its other effects happen even though nothing is saved.
void Saves::transaction(const std::function<void()>& fn) {
    if (auto* s = store())
        s->transaction(fn);
    else
        fn();
}

bool Saves::canSave() {
    auto* s = store();
    // No store counts as savable, so a bare engine can still run purchases; only a store that is
    // present but not writable refuses.
    if (!s || s->writable()) return true;
    if (auto* board = engine::Engine::current()->service<engine::NoticeBoard>())
        board->show(engine::Store::kNotSavedNotice, "store");
    return false;
}

} // namespace game
