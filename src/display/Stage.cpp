/*
 * Runs a frame in a fixed order: playheads advance through the tree, queued clip scripts run,
 * per-frame listeners fire, and a known pointer is tested again against the changed tree. Pointer
 * input passes through the same over/out update first, so out and over events precede the down, up
 * or click. Hit tests carry the point down the tree through inverse local matrices and try later
 * children first. Listeners may alter the tree, so the objects on an event's path are held by
 * shared pointers while it is dispatched.
 */
#include "display/Stage.h"

#include <algorithm>

namespace display {

namespace {

// A zero determinant, such as a scale of 0 on one axis, has no inverse; callers treat such an
// object as not hit.
bool Invertible(const Matrix& m) { return m.a * m.d - m.b * m.c != 0; }

// The object and its ancestors below the stage, deepest first, held so listeners can't free them.
void ChainOf(DisplayObject* target, std::vector<DisplayPtr>& out)
{
  // The walk stops at the object without a parent, so the stage is never in the chain and Bubble
  // dispatches to it separately.
  out.clear();
  for (DisplayObject* o = target; o && o->Parent(); o = o->Parent())
    if (DisplayPtr p = o->weak_from_this().lock())
      out.push_back(std::move(p));
}

} // namespace

Stage::Stage(double width, double height) : stageWidth(width), stageHeight(height) { stage = this; }

void Stage::Resize(double width, double height)
{
  stageWidth = width;
  stageHeight = height;
}

void Stage::RunFrame()
{
  ++frameCount;

  pendingScripts.clear();
  Advance(*this);
  // Scripts may remove clips (their own included) or send others elsewhere: each clip is held,
  // and one that has left the stage meanwhile doesn't run.
  for (std::size_t i = 0; i < pendingScripts.size(); ++i) {
    Clip* c = pendingScripts[i].get();
    if (c->OnStage())
      c->RunPendingScript();
  }
  pendingScripts.clear();

  // Listeners are called from a copy, so they may add or remove handlers meanwhile. One added now
  // first runs next frame; one removed is skipped through its flag.
  enterFrameScratch.assign(enterFrame.begin(), enterFrame.end());
  for (const auto& h : enterFrameScratch)
    if (!h->removed)
      h->fn();
  enterFrameScratch.clear();

  if (hasPointer)
    UpdateOver(pointer);
}

void Stage::Advance(Container& container)
{
  // Parents move before their children, so children a timeline attaches this frame are walked
  // too (and, being new, hold their first frame). The guard stops a clip that listeners moved
  // within the tree from advancing twice.
  const std::vector<DisplayPtr>& kids = container.Children();
  // Children are indexed against the live size, since advancing may attach more and would
  // invalidate iterators.
  for (std::size_t i = 0; i < kids.size(); ++i) {
    Container* c = kids[i]->AsContainer();
    if (!c)
      continue;
    if (Clip* clip = kids[i]->AsClip()) {
      if (clip->advancedOnFrame == frameCount)
        continue;
      clip->advancedOnFrame = frameCount;
      // Shares ownership with the child's pointer but points at its Clip side, so the clip
      // survives its own advance and can be queued.
      std::shared_ptr<Clip> keep(kids[i], clip);
      if (clip->AdvancePlayhead())
        pendingScripts.push_back(keep);
      if (clip->Parent() == &container || clip->OnStage())
        Advance(*clip);
    } else {
      DisplayPtr keep = kids[i];
      Advance(*c);
    }
  }
}

ListenerId Stage::OnEnterFrame(std::function<void()> fn)
{
  const ListenerId lid = nextEnterFrame++;
  enterFrame.push_back(std::make_shared<FrameHandler>(FrameHandler{lid, std::move(fn), false}));
  return lid;
}

void Stage::OffEnterFrame(ListenerId lid)
{
  for (auto it = enterFrame.begin(); it != enterFrame.end(); ++it)
    if ((*it)->id == lid) {
      (*it)->removed = true;
      enterFrame.erase(it);
      return;
    }
}

// Takes the point in the object's own space and ignores mouseEnabled and mouseChildren: it only
// asks whether something visible in the subtree is there, on behalf of a container that takes its
// children's hits.
bool Stage::HitVisible(const DisplayObject& object, Point p)
{
  if (!object.visible)
    return false;
  const Container* c = object.AsContainer();
  if (!c)
    return object.ContainsLocal(p);
  if (c->graphics.Contains(p))
    return true;
  for (auto it = c->Children().rbegin(); it != c->Children().rend(); ++it) {
    const Matrix m = (*it)->LocalMatrix();
    if (Invertible(m) && HitVisible(**it, m.Inverse().Apply(p)))
      return true;
  }
  return false;
}

// Takes the point in the parent's space, unlike HitVisible. A container's own graphics are tried
// only after its children have declined.
DisplayObject* Stage::Find(DisplayObject& object, Point parentPoint) const
{
  if (!object.visible)
    return nullptr;
  const Matrix m = object.LocalMatrix();
  if (!Invertible(m))
    return nullptr;
  const Point p = m.Inverse().Apply(parentPoint);
  Container* c = object.AsContainer();
  if (!c)
    return object.mouseEnabled && object.ContainsLocal(p) ? &object : nullptr;
  if (!c->mouseChildren)
    return c->mouseEnabled && HitVisible(*c, p) ? c : nullptr;
  const auto& kids = c->Children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (DisplayObject* t = Find(**it, p))
      return t;
  return c->mouseEnabled && c->graphics.Contains(p) ? c : nullptr;
}

DisplayObject* Stage::PointerTarget(Point stagePoint) const
{
  const auto& kids = Children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (DisplayObject* t = Find(**it, stagePoint))
      return t;
  return nullptr;
}

DisplayObject* Stage::UpdateOver(Point stagePoint)
{
  DisplayObject* target = PointerTarget(stagePoint);
  std::vector<DisplayPtr> now;
  ChainOf(target, now);

  std::vector<DisplayPtr> before;
  for (const auto& w : over)
    if (DisplayPtr p = w.lock())
      before.push_back(std::move(p));
  // The whole chain is compared, not just the target, so moving the same target under another
  // ancestor still reports over and out.
  if (before.size() == now.size() && std::equal(before.begin(), before.end(), now.begin()))
    return target;

  // The new chain is stored before anything is dispatched, so a listener that causes another
  // update compares against the current state.
  over.clear();
  for (const DisplayPtr& p : now)
    over.push_back(p);

  auto holds = [](const std::vector<DisplayPtr>& v, const DisplayPtr& p) {
    return std::find(v.begin(), v.end(), p) != v.end();
  };
  // Only objects in one chain but not the other are told. Moving from one button to its neighbour
  // in the same panel sends out to the first and over to the second, and nothing to the panel.
  DisplayObject* const oldTarget = before.empty() ? nullptr : before.front().get();
  for (const DisplayPtr& p : before)
    if (!holds(now, p))
      p->Dispatch(Event{EventType::PointerOut, oldTarget, nullptr, stagePoint});
  for (const DisplayPtr& p : now)
    if (!holds(before, p))
      p->Dispatch(Event{EventType::PointerOver, target, nullptr, stagePoint});
  // Listeners may have changed the tree: report what is under the pointer now.
  return target && target->GetStage() == this ? target : PointerTarget(stagePoint);
}

void Stage::Bubble(EventType type, DisplayObject* target, Point stagePoint)
{
  std::vector<DisplayPtr> chain;
  ChainOf(target, chain);
  // With nothing hit the chain is empty, and the stage is both the event's target and its sole
  // receiver.
  const Event e{type, target ? target : this, nullptr, stagePoint};
  for (const DisplayPtr& p : chain)
    p->Dispatch(e);
  Dispatch(e);
}

void Stage::PointerMove(Point stagePoint)
{
  pointer = stagePoint;
  hasPointer = true;
  UpdateOver(stagePoint);
}

void Stage::PointerDown(Point stagePoint)
{
  pointer = stagePoint;
  hasPointer = true;
  DisplayObject* target = UpdateOver(stagePoint);
  pressed = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>{};
  Bubble(EventType::PointerDown, target, stagePoint);
}

void Stage::PointerUp(Point stagePoint)
{
  pointer = stagePoint;
  hasPointer = true;
  DisplayObject* target = UpdateOver(stagePoint);
  const DisplayPtr down = pressed.lock();
  // Cleared before the listeners run, so one press yields at most one click. The click also needs
  // the target to be still on this stage after the up event.
  pressed.reset();
  // Held across the up listeners, which may remove the target.
  const DisplayPtr keep = target ? target->weak_from_this().lock() : nullptr;
  Bubble(EventType::PointerUp, target, stagePoint);
  if (target && down.get() == target && target->GetStage() == this)
    Bubble(EventType::Click, target, stagePoint);
}

} // namespace display
