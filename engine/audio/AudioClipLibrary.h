#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipSettings.h"

namespace engine {

// The sound clips of content/audio: the entries of clips.json, synthesised through the process's clip cache,
// and WAV files named <clip>.wav, which replace an entry of the same name and are read once.
class AudioClipLibrary {
  public:
    // An empty directory means no clips at all.
    explicit AudioClipLibrary(std::string directory = {});

    // Reads clips.json if there is one; false with a message naming the file and the clip at fault.
    bool load(std::string& error);

    // Checks that the clip can be made and starts making it off the frame loop (a WAV file is read now);
    // false with a message naming the file and the clip when it is unknown or unreadable.
    bool prepare(const std::string& name, std::string& error);
    // The clip by name, made now if it is not ready yet; nullptr with a message naming the file and the clip
    // when it is unknown or unreadable.
    std::shared_ptr<const AudioClip> get(const std::string& name, std::string& error);

    const std::string& directory() const { return dir_; }
    std::string clipsPath() const { return dir_ + "/clips.json"; }
    std::string wavPath(const std::string& name) const { return dir_ + "/" + name + ".wav"; }
    // The names of clips.json, in file order.
    std::vector<std::string> entryNames() const { return order_; }

  private:
    std::string dir_;
    std::map<std::string, AudioClipSettings, std::less<>> entries_;
    std::vector<std::string> order_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache_; // WAV files
    std::set<std::string, std::less<>> synthesised_;                             // entries prepared
    std::string loadError_;
};

} // namespace engine
