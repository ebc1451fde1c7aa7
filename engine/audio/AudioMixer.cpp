/*
 * Builds a tree of named mixer groups and lets game code set chosen group volumes through exposed
 * parameters. A mixer comes from Create, with just a root, or from FromJson, which places the
 * listed groups first and exposes parameters afterwards. Both put the root in before anything
 * else, because AddGroup falls back on it. Group names are unique across the whole mixer, which is
 * what lets parents and parameters refer to a group by name alone.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioResources.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr const char* kDefaultRootName = "Master";

// One group as listed, before it has a place in the tree. An empty parent means that none was
// given.
struct GroupEntry {
    std::string name;
    std::string parent;
    float volumeDb = 0.0f;
};

// True when `part` is a run of whole names in the '/'-separated `path`.
bool ContainsWholeNames(std::string_view path, std::string_view part) {
    if (part.empty()) return false;
    // A hit inside a longer name does not end the search. In "MySfx/Sfx", "Sfx" is first found at
    // 2, after a 'y', and rejected; the next hit at 6 follows a '/' and ends the path, so it
    // counts.
    for (size_t at = path.find(part); at != std::string_view::npos; at = path.find(part, at + 1)) {
        const bool startOk = at == 0 || path[at - 1] == '/';
        const size_t end = at + part.size();
        const bool endOk = end == path.size() || path[end] == '/';
        if (startOk && endOk) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, Log& log) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name), log));
    // The root goes straight into the list, since AddGroup would look for a root to put it under.
    mixer->groups_.push_back(
        std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup(kDefaultRootName, nullptr, mixer, 0.0f)));
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string name, const nlohmann::json& asset, Log& log) {
    // From here on a mixer is always returned: bad entries are skipped or repaired with a warning,
    // and an asset without groups still gets a root.
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name), log));
    const std::string where = "Audio mixer \"" + mixer->name_ + "\": ";

    std::vector<GroupEntry> entries;
    const auto groups = asset.find("groups");
    if (groups != asset.end() && !groups->is_array())
        log.Warning(where + "\"groups\" is not a list; ignored");
    if (groups != asset.end() && groups->is_array()) {
        for (const auto& g : *groups) {
            const auto n = g.is_object() ? g.find("name") : g.end();
            // The order of these tests matters: the name is only dereferenced once the entry is
            // known to be an object that has one.
            if (!g.is_object() || n == g.end() || !n->is_string() ||
                n->get_ref<const std::string&>().empty()) {
                log.Warning(where + "a group without a name was skipped");
                continue;
            }
            GroupEntry e{n->get<std::string>(), {}, 0.0f};
            // A null, missing or unusable parent leaves the field empty, which the steps below
            // read as having no parent.
            if (auto p = g.find("parent"); p != g.end()) {
                if (p->is_string())
                    e.parent = p->get<std::string>();
                else if (!p->is_null())
                    log.Warning(where + "group \"" + e.name +
                                "\" has a parent that is not a name; put under the root");
            }
            if (auto v = g.find("volume"); v != g.end()) {
                if (v->is_number())
                    e.volumeDb = v->get<float>();
                else
                    log.Warning(where + "group \"" + e.name +
                                "\" has a volume that is not a number; using 0 dB");
            }
            entries.push_back(std::move(e));
        }
    }

    // The root: the first group without a parent.
    size_t rootIndex = entries.size();
    // Only the first entry without a parent becomes the root; later ones are put beneath it with a
    // warning.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].parent.empty()) {
            rootIndex = i;
            break;
        }
    if (rootIndex == entries.size()) {
        // An empty or missing list is normal and gets its root quietly; only a list in which every
        // group names a parent is worth a warning.
        if (!entries.empty()) log.Warning(where + "no group without a parent; made a \"Master\" root");
        mixer->groups_.push_back(
            std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup(kDefaultRootName, nullptr, mixer, 0.0f)));
    } else {
        mixer->groups_.push_back(std::shared_ptr<AudioMixerGroup>(
            new AudioMixerGroup(entries[rootIndex].name, nullptr, mixer, entries[rootIndex].volumeDb)));
    }

    // Parents may be listed after their children: place groups pass by pass until none can be.
    std::vector<bool> placed(entries.size(), false);
    if (rootIndex < entries.size()) placed[rootIndex] = true;
    // Only the root exists at this point, so this catches the entries that reuse its name,
    // wherever they stand in the list.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (placed[i] || !mixer->FindGroup(entries[i].name)) continue;
        log.Warning(where + "group \"" + entries[i].name + "\" is listed twice; the second was skipped");
        placed[i] = true;
    }
    // Say the list is Voice under Sfx, Sfx under Master, then Master. The first pass skips Voice
    // and places Sfx, the second places Voice, and the third places nothing and ends the loop.
    // Each pass that continues settles at least one entry, so the loop cannot run forever.
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (placed[i]) continue;
            const GroupEntry& e = entries[i];
            // Names are checked again on every pass, because an earlier entry of the same name may
            // have been placed since.
            if (mixer->FindGroup(e.name)) {
                log.Warning(where + "group \"" + e.name + "\" is listed twice; the second was skipped");
                placed[i] = progress = true;
                continue;
            }
            std::shared_ptr<AudioMixerGroup> parent;
            if (e.parent.empty()) {
                log.Warning(where + "group \"" + e.name + "\" is a second root; put under \"" +
                            mixer->Master()->Name() + "\"");
                parent = mixer->Master();
            } else if (!(parent = mixer->FindGroup(e.parent))) {
                // The entry stays unplaced and is tried again in the next pass, when its parent
                // may exist.
                continue;
            }
            mixer->AddGroup(e.name, parent, e.volumeDb);
            placed[i] = progress = true;
        }
    }
    // What is left waits for a parent that never appeared. Two groups naming each other as parent
    // both end up directly under the root, which breaks the loop. AddGroup still refuses a
    // repeated name among them.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (placed[i]) continue;
        log.Warning(where + "group \"" + entries[i].name + "\" has an unknown parent \"" + entries[i].parent +
                    "\" (or a loop of parents); put under \"" + mixer->Master()->Name() + "\"");
        mixer->AddGroup(entries[i].name, mixer->Master(), entries[i].volumeDb);
    }

    const auto exposed = asset.find("exposedParameters");
    if (exposed != asset.end() && !exposed->is_object())
        log.Warning(where + "\"exposedParameters\" is not an object of parameter to group names; ignored");
    if (exposed != asset.end() && exposed->is_object()) {
        // Runs after all groups are placed, so a parameter can name any of them. A value that is
        // not a string leaves group null and gets the same warning as an unknown name.
        for (const auto& [parameter, groupName] : exposed->items()) {
            std::shared_ptr<AudioMixerGroup> group;
            if (groupName.is_string()) group = mixer->FindGroup(groupName.get_ref<const std::string&>());
            if (!group) {
                log.Warning(where + "exposed parameter \"" + parameter + "\" names no group; skipped");
                continue;
            }
            mixer->ExposeParameter(parameter, group);
        }
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(Runtime& runtime, std::string_view resourceName) {
    return runtime.Process<AudioResources>().Mixer(resourceName);
}

// A group refers back to its mixer weakly, so it does not keep the mixer alive. A null group
// belongs to no mixer.
bool AudioMixer::Owns(const std::shared_ptr<AudioMixerGroup>& group) const {
    return group && group->mixer_.lock().get() == this;
}

// Returns null with a warning for an empty or taken name or a foreign parent. A name is taken even
// if its group sits under another parent.
std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent,
                                                      float volumeDb) {
    const std::string where = "Audio mixer \"" + name_ + "\": ";
    if (name.empty()) {
        log_.Warning(where + "a group needs a name");
        return nullptr;
    }
    if (FindGroup(name)) {
        log_.Warning(where + "there is already a group \"" + name + "\"");
        return nullptr;
    }
    if (parent && !Owns(parent)) {
        log_.Warning(where + "group \"" + name + "\" cannot have a parent from another mixer");
        return nullptr;
    }
    // A null parent means the root. The new group is appended, so parents come before their
    // children in groups_.
    auto group = std::shared_ptr<AudioMixerGroup>(
        new AudioMixerGroup(std::move(name), parent ? parent : Master(), weak_from_this(), volumeDb));
    groups_.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    // The match is exact, including case, and needs the bare name, not a path.
    for (const auto& g : groups_)
        if (g->Name() == name) return g;
    return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    // The results keep the order in which groups were added, root first. An empty sub-path matches
    // nothing.
    for (const auto& g : groups_)
        if (ContainsWholeNames(g->Path(), subPath)) out.push_back(g);
    return out;
}

bool AudioMixer::ExposeParameter(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    const std::string where = "Audio mixer \"" + name_ + "\": ";
    // Only the parameter's name has to be unique, so two parameters may control the same group.
    if (parameter.empty() || exposed_.count(parameter)) {
        log_.Warning(where + "cannot expose a parameter named \"" + parameter + "\" (empty or taken)");
        return false;
    }
    if (!Owns(group)) {
        log_.Warning(where + "parameter \"" + parameter + "\" must control a group of this mixer");
        return false;
    }
    // The volume at this moment is what ClearFloat goes back to. If the group stands at -6 dB now,
    // SetFloat to -20 followed by ClearFloat sets -6 again.
    exposed_.emplace(std::move(parameter), Exposed{group, group->VolumeDb()});
    return true;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    auto it = exposed_.find(std::string(parameter));
    if (it != exposed_.end()) return &it->second;
    WarnUnknown(parameter);
    return nullptr;
}

void AudioMixer::WarnUnknown(std::string_view parameter) const {
    // The insertion fails for a name already in the set, so each unknown name is reported once per
    // mixer, even if it is asked for every frame.
    if (!warnedUnknown_.emplace(parameter).second) return;
    log_.Warning("Audio mixer \"" + name_ + "\" has no exposed parameter \"" + std::string(parameter) + "\"");
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    const Exposed* e = FindExposed(parameter);
    // The lookup runs first, so an unknown name is warned about whatever the value. NaN is refused
    // silently and the old volume stays.
    if (!e || std::isnan(db)) return false;
    e->group->SetVolumeDb(db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    const Exposed* e = FindExposed(parameter);
    // On failure db is left untouched, so the caller's own starting value survives.
    if (!e) return false;
    db = e->group->VolumeDb();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const Exposed* e = FindExposed(parameter);
    if (!e) return false;
    e->group->SetVolumeDb(e->initialDb);
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    for (const auto& [name, e] : exposed_) names.push_back(name);
    // Sorting makes the result independent of the order in which parameters were exposed.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
