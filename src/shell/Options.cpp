/*
 * Reads the player's options from a stored record, writes them back, and turns the key bindings
 * into a remapping table. Load starts from the defaults and replaces a field when the stored value
 * passes its check; stored keys go through Bind, which keeps one key on one action. Change
 * replaces the shared current options, hands them to the apply callback and then saves them,
 * skipping either step when its pointer is not set.
 */
#include "shell/Options.h"

#include "platform/SharedState.h"
#include "platform/KeyCodes.h"
#include "platform/StorageRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>

Options Options::current;
std::function<void(const Options&)> Options::apply;
platform::StorageRecord* Options::record = nullptr;

namespace {

// A value of the wrong kind or outside 0..100 gives the fallback instead of being clamped, so 130
// reads as the default and not as 100. The check is made on a long long, before the number is
// narrowed to int.
int Percent(const platform::StorageRecord& r, const char* key, int fallback)
{
  const nlohmann::json v = r.Get(key);
  if (!v.is_number_integer())
    return fallback;
  const auto n = v.get<long long>();
  return n >= 0 && n <= 100 ? static_cast<int>(n) : fallback;
}

bool Flag(const platform::StorageRecord& r, const char* key, bool fallback)
{
  const nlohmann::json v = r.Get(key);
  return v.is_boolean() ? v.get<bool>() : fallback;
}

bool UsableKey(int code)
{
  // Escape, Enter, Tab and the back key keep their jobs in every screen.
  return code > 0 && code < 222 && code != platform::KEY_ESCAPE && code != platform::KEY_ENTER &&
         code != platform::KEY_TAB;
}

} // namespace

Options Options::Load(const platform::StorageRecord& r)
{
  Options o;
  o.musicVolume = Percent(r, "musicVolume", o.musicVolume);
  o.effectsVolume = Percent(r, "effectsVolume", o.effectsVolume);
  o.fullscreen = Flag(r, "fullscreen", o.fullscreen);
  o.keepShape = Flag(r, "keepShape", o.keepShape);
  // Percent checks the range and the next line the floor and the step: 70 is taken, while 75 and
  // 40 leave the default of 100.
  const int speed = Percent(r, "gameSpeed", o.gameSpeed);
  if (speed >= MIN_SPEED && speed % SPEED_STEP == 0)
    o.gameSpeed = speed;
  o.captions = Flag(r, "captions", o.captions);
  o.shapes = Flag(r, "shapes", o.shapes);
  o.calmPicture = Flag(r, "calmPicture", o.calmPicture);
  const int stick = Percent(r, "stickPress", o.stickPress);
  if (stick >= 20 && stick <= 80 && stick % 10 == 0)
    o.stickPress = stick;
  o.ghost = Flag(r, "ghost", o.ghost);
  o.hudTime = Flag(r, "hudTime", o.hudTime);
  const nlohmann::json keys = r.Get("keys");
  if (keys.is_object()) {
    // The order of loading doesn't spoil a swap. With Left stored as 39 and Right as 37, binding
    // Left takes 39 from Right, which is left at 0, and the next turn gives Right its 37.
    for (int a = 0; a < ACTIONS; ++a) {
      const auto it = keys.find(ACTION_NAMES[static_cast<std::size_t>(a)]);
      if (it == keys.end() || !it->is_number_integer())
        continue;
      // Zero is set directly because Bind refuses it. A later Bind in this loop may fill it with
      // the default key while that is free, and takes it away again once the action that holds
      // that key is loaded.
      if (it->get<int>() == 0)
        o.keys[static_cast<std::size_t>(a)] = 0; // no key, as the player left it
      else if (UsableKey(it->get<int>()))
        o.Bind(static_cast<Action>(a), it->get<int>());
    }
  }
  return o;
}

void Options::Save(platform::StorageRecord& r) const
{
  r.Set("musicVolume", musicVolume);
  r.Set("effectsVolume", effectsVolume);
  r.Set("fullscreen", fullscreen);
  r.Set("keepShape", keepShape);
  r.Set("gameSpeed", gameSpeed);
  r.Set("captions", captions);
  r.Set("shapes", shapes);
  r.Set("calmPicture", calmPicture);
  r.Set("stickPress", stickPress);
  r.Set("ghost", ghost);
  r.Set("hudTime", hudTime);
  nlohmann::json k = nlohmann::json::object();
  for (int a = 0; a < ACTIONS; ++a)
    k[ACTION_NAMES[static_cast<std::size_t>(a)]] = keys[static_cast<std::size_t>(a)];
  r.Set("keys", k);
  r.Flush(256);
}

// Left moved to key 74 gives the entry 74 -> 37. Actions on their default key or without a key add
// nothing.
std::map<int, int> Options::KeyMap() const
{
  std::map<int, int> map;
  for (int a = 0; a < ACTIONS; ++a) {
    const int key = keys[static_cast<std::size_t>(a)];
    const int code = ACTION_CODES[static_cast<std::size_t>(a)];
    if (key != code && key != 0)
      map[key] = code;
  }
  return map;
}

void Options::Bind(Action action, int key)
{
  if (!UsableKey(key) || action < 0 || action >= ACTIONS)
    return;
  for (int a = 0; a < ACTIONS; ++a) {
    auto& other = keys[static_cast<std::size_t>(a)];
    if (a == action || other != key)
      continue;
    // The other action loses the key; the loop below gives it its own back if that is free
    // (a third action may hold it).
    other = 0;
  }
  // This write also frees the action's former key, so the loop below must come after it. With Left
  // on 39 and Right without a key, moving Left to 74 lets Right have 39 back.
  keys[static_cast<std::size_t>(action)] = key;
  // An action left without a key gets its own back as soon as nothing else holds it.
  for (int a = 0; a < ACTIONS; ++a) {
    auto& k = keys[static_cast<std::size_t>(a)];
    const int home = ACTION_CODES[static_cast<std::size_t>(a)];
    // The default codes all differ, so two actions without a key can't claim the same one here.
    if (k == 0 && std::find(keys.begin(), keys.end(), home) == keys.end())
      k = home;
  }
}

std::string Options::KeyName(int code)
{
  using namespace platform;
  switch (code) {
  case 0: return "-";
  case KEY_LEFT: return "Left";
  case KEY_RIGHT: return "Right";
  case KEY_UP: return "Up";
  case KEY_DOWN: return "Down";
  case KEY_SPACE: return "Space";
  case KEY_SHIFT: return "Shift";
  case KEY_CONTROL: return "Ctrl";
  case KEY_ALT: return "Alt";
  case KEY_BACKSPACE: return "Back";
  default: break;
  }
  // Letter and digit codes are cast straight to a character, so 74 reads as J; a code with no name
  // of its own is shown by number, such as #112.
  if ((code >= KEY_A && code <= KEY_A + 25) || (code >= KEY_0 && code <= KEY_9))
    return std::string(1, static_cast<char>(code));
  std::string name = "#";
  name += std::to_string(code);
  return name;
}

void Options::Change(const Options& options)
{
  // Set before apply runs, so a callback that reads Options::current already sees the new values.
  current = options;
  if (apply)
    apply(current);
  if (record)
    current.Save(*record);
}

namespace {
void ResetOptions()
{
  Options::current = Options{};
  Options::apply = nullptr;
  Options::record = nullptr;
}
const platform::SharedState::Entry resetOptions{platform::SharedState::Layer::Shell, &ResetOptions};
} // namespace
