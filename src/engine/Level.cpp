/*
 * Runs one attempt at a level, from building its Box2D world out of the artwork and the level file
 * to deciding that it is won or lost. The constructor reads the level's rules, and the build waits
 * until the graphic is added to the stage. Update then drives each frame: controllers and physics
 * first, then objects, ropes and camera. Win and Lose only start timers, and status changes when
 * one of them fires. Bodies and joints are tied to gear joints, controllers and objects, so they
 * are best taken out through DestroyObject, DestroyBody and DestroyJoint, which undo those ties in
 * the right order. Checkpoint, score and taken stars are static and carry over from one attempt to
 * the next.
 */
#include "engine/Level.h"
#include "platform/Log.h"
#include "platform/SharedState.h"
#include "engine/LevelLint.h"

#include "Types/Angle.h"
#include "Types/GeomType.h"
#include "Types/Materials.h"
#include "Types/SoundID.h"
#include "Types/ViewSize.h"
#include "engine/Avatar.h"
#include "engine/BuoyancyController.h"
#include "engine/DashedLine.h"
#include "engine/GameObject.h"
#include "engine/GamePhysicsObject.h"
#include "engine/LevelError.h"
#include "engine/LevelSymbol.h"
#include "engine/ObjectRegistry.h"
#include "engine/PolygonShapes.h"
#include "engine/LevelFile.h"
#include "engine/MapBuild.h"
#include "engine/Tween.h"
#include "display/Clip.h"
#include "render/BitmapClip.h"
#include "render/RasterTooLarge.h"

#include <algorithm>
#include <cmath>

namespace {
// Upper limit for pieces numbered in their names. The loops in init count from 1 and stop at the
// first missing number, so checkPoint1 and checkPoint3 without a checkPoint2 give one checkpoint.
constexpr int MAX_NUMBERED = 50;

// Rope look.
constexpr double ROPE_WIDTH = 4;
constexpr std::uint32_t ROPE_COLOR = 0x64422D;
constexpr double DASH_WIDTH = 2;
constexpr std::uint32_t DASH_COLOR = 0xCC9900;

// From physics units to pixels, the reverse of the division by PHYS_SCALE made wherever a body is
// placed.
display::Point ToPixels(b2Vec2 v) { return {v.x * Level::PHYS_SCALE, v.y * Level::PHYS_SCALE}; }
} // namespace

// Static, so a new Level for the next attempt finds the checkpoint reached and the stars taken by
// the one before it.
int Level::checkPoint = 0;
int Level::score = 0;
std::vector<std::string> Level::takenStars;

void Level::ResetSeries()
{
  checkPoint = 0;
  score = 0;
  takenStars.clear();
}

// Bodies can also leave the world with their joints or through scripts that call the world
// directly; this keeps the controllers and the gear list free of dangling pointers.
class Level::Destruction : public b2DestructionListener {
public:
  explicit Destruction(Level& level) : level(level) {}
  // Box2D calls this for joints that go down with a body, not for those destroyed by an explicit
  // DestroyJoint; that path cleans gearJoints itself.
  void SayGoodbye(b2Joint* joint) override
  {
    auto& gears = level.gearJoints;
    gears.erase(std::remove(gears.begin(), gears.end(), joint), gears.end());
  }
  // Called for each fixture of a dying body, so RemoveBody may run several times for one body and
  // has to put up with one that is already gone.
  void SayGoodbye(b2Fixture* fixture) override
  {
    b2Body* body = fixture->GetBody();
    for (auto& c : level.controllers)
      c->RemoveBody(body);
  }

private:
  Level& level;
};

Level::Level(int number, display::ClipPtr graphic)
  : number(number), graphic(std::move(graphic)), winTimer(WIN_DELAY_MS), loseTimer(LOSE_DELAY_MS),
    destruction(std::make_unique<Destruction>(*this))
{
  // this-> is needed: the parameter of the same name was moved from in the initialiser list and is
  // empty by now.
  if (this->graphic)
    addedListener = this->graphic->On(display::EventType::AddedToStage, [this](const display::Event&) { Build(); });
  // Only a graphic that comes from a level file has rules to read; any other keeps the defaults of
  // the camera and the scenery.
  if (const engine::LevelSymbol* symbol = Symbol())
    ReadRules(symbol->File());
}

// Copies the map's properties into the camera and scenery settings. A property the map leaves out
// keeps the field's default, so the defaults are part of the rules.
void Level::ReadRules(const engine::LevelFile& file)
{
  const auto flag = [&](const char* key, bool& field) {
    // Any text other than "true" switches the flag off.
    if (const engine::LevelProperty* p = file.Property(key))
      field = p->text == "true";
  };
  const auto value = [&](const char* key, auto& field) {
    // The number is converted to the field's own type, so an integer field loses any fraction.
    if (const engine::LevelProperty* p = file.Property(key))
      field = static_cast<std::remove_reference_t<decltype(field)>>(p->number);
  };
  flag("followX", camera.followX);
  flag("followY", camera.followY);
  value("maxY", camera.maxY);
  flag("regionsSetX", camera.regionsSetX);
  value("firstRegion", camera.firstRegion);
  value("background", scenery.background);
  flag("noFront", scenery.noFront);
  flag("net", scenery.net);
  flag("music", scenery.music);
  // An empty name counts as not given and leaves the default class for the steered object.
  if (const engine::LevelProperty* p = file.Property("player"); p && !p->text.empty())
    playerObject = p->text;
}

// Takes things down from the outside in. The listener, the timers and the glide go first, since
// they could still act on the level or its graphic. Objects and controllers go before the world,
// because they hold pointers to its bodies.
Level::~Level()
{
  if (graphic && addedListener)
    graphic->Off(addedListener);
  winTimer.Stop();
  loseTimer.Stop();
  engine::Tween::Main().Kill(graphic.get());
  gameObjects.clear();
  ownedObjects.clear();
  controllers.clear();
  if (world) {
    world->SetContactListener(nullptr);
    world->SetDestructionListener(nullptr);
  }
  contactListener.contacts.clear();
  world.reset();
}

void Level::Build()
{
  if (built)
    return;
  // Set before init, so a second AddedToStage, even one arriving during the build, does not build
  // the level twice.
  built = true;
  init();
}

// The order of the steps matters. Later steps use what earlier ones made: walls need the frame,
// checkpoints move the avatar, the camera reads the avatar's place and the regions, and the map's
// remaining objects may refer to all of these.
void Level::init()
{
  // 1. The world.
  world = std::make_unique<b2World>(gravity);
  // Bodies at rest may sleep, which spares the solver work until something wakes them.
  world->SetAllowSleeping(true);
  world->SetContactListener(&contactListener);
  world->SetContactFilter(&contactFilter);
  world->SetDestructionListener(destruction.get());
  b2BodyDef groundDef;
  // An empty static body for things to be fastened to. It has no BodyData, so DataOf returns null
  // for it.
  ground = world->CreateBody(&groundDef);

  // 2. Frame and walls.
  CreateFrame();

  // 3. What the player steers, first of all objects.
  std::unique_ptr<GameObject> steered = engine::ObjectRegistry::Create(playerObject, *this, Piece("playerMC"));
  // The plain pointer is taken before ownership moves into CreateObject below. An unknown class
  // and a class that cannot be steered both end up null and are refused alike.
  avatar = steered ? steered->AsAvatar() : nullptr;
  if (!avatar)
    throw engine::LevelError("level " + std::to_string(number) + ": no object class '" + playerObject +
                             "' for the player to steer");
  // May be null when the steered object is an avatar of another sort than the player.
  player = avatar->AsPlayer();
  CreateObject(std::move(steered));
  avatar->control = true;

  // 4. The exit.
  if (HasPiece("exit"))
    if (const auto& make = engine::ObjectRegistry::ExitFactory())
      if (auto exit = make(*this, Piece("exit")))
        exitObject = CreateObject(std::move(exit));

  // 5. Checkpoints; the ball starts at the last one reached.
  for (int n = 1; n <= MAX_NUMBERED; ++n) {
    const std::string name = "checkPoint" + std::to_string(n);
    if (!HasPiece(name))
      break;
    display::ClipPtr clip = Piece(name);
    if (const auto& make = engine::ObjectRegistry::CheckPointFactory())
      if (auto object = make(*this, clip, n))
        CreateObject(std::move(object));
    if (n <= checkPoint)
      clip->GotoAndStop(20);
    // With checkPoint at 2, the clips of 1 and 2 go to frame 20 and the avatar is moved to number
    // 2. With 0 nothing matches, and it stays at its own piece.
    if (n == checkPoint && avatar->body) {
      avatar->body->SetTransform(b2Vec2(static_cast<float>(clip->x / PHYS_SCALE), static_cast<float>(clip->y / PHYS_SCALE)),
                                 avatar->body->GetAngle());
      // MoveCamera in step 7 reads the position of the avatar's clip, so the avatar is updated
      // after its body has moved and before the view is placed.
      avatar->Update();
    }
  }

  // 6. Camera regions.
  for (int n = 1; n <= MAX_NUMBERED; ++n) {
    // A region is a pair: screenHintN is the area the avatar must be in, and screenN is what the
    // camera then shows. Both are only markers, so their bounds are kept and the clips taken out
    // of the picture.
    display::DisplayObject* hint = graphic->ChildByName("screenHint" + std::to_string(n));
    display::DisplayObject* screen = graphic->ChildByName("screen" + std::to_string(n));
    if (!hint || !screen)
      break;
    screens.emplace_back(hint->GetBounds(graphic.get()), screen->GetBounds(graphic.get()));
    graphic->RemoveChild(hint);
    graphic->RemoveChild(screen);
  }

  // 7. The view.
  screenIn = camera.firstRegion;
  // Jumps straight to the target only if the avatar's region is firstRegion. Regions count from 0
  // here, so screenHint1 is region 0, and -1 means none. With any other value MoveCamera sees a
  // change and glides.
  MoveCamera(false);

  // 8. Stars not yet taken in this series.
  const auto placeStars = [this](const char* prefix, engine::ObjectRegistry::Star kind) {
    for (int n = 1; n <= MAX_NUMBERED; ++n) {
      const std::string name = prefix + std::to_string(n);
      if (!HasPiece(name))
        break;
      // A star already taken loses its clip but does not end the loop, so the stars with higher
      // numbers are still placed.
      if (std::find(takenStars.begin(), takenStars.end(), name) != takenStars.end()) {
        graphic->RemoveChild(graphic->ChildByName(name));
        continue;
      }
      if (const auto& make = engine::ObjectRegistry::StarFactory(kind))
        if (auto star = make(*this, Piece(name)))
          CreateObject(std::move(star));
    }
  };
  placeStars("silverStar", engine::ObjectRegistry::Star::Silver);
  placeStars("goldStar", engine::ObjectRegistry::Star::Gold);

  // 9. Everything else the map holds, in its build order.
  if (engine::LevelSymbol* symbol = Symbol()) {
    mapBuild = std::make_unique<engine::MapBuild>(*this, symbol->File());
    mapBuild->Run();
  }

  // 10. Outcome timers.
  winTimer.SetHandler([this] {
    // An outcome once reached is final: neither timer overwrites the status set by the other.
    if (status != LevelStatus::LOSE)
      status = LevelStatus::WIN;
  });
  loseTimer.SetHandler([this] {
    if (status != LevelStatus::WIN)
      status = LevelStatus::LOSE;
  });
}

// Reads the playing field from the 'levelFrame' marker and puts an invisible wall along its left
// and right sides. There is no floor or ceiling. The camera uses the same frame as its limit.
void Level::CreateFrame()
{
  display::DisplayObject* child = graphic->ChildByName("levelFrame");
  if (!child)
    throw engine::LevelError("level " + std::to_string(number) + ": the artwork has no child 'levelFrame'");
  frame = child->GetBounds(graphic.get());
  graphic->RemoveChild(child);

  const double h = frame.height;
  // Each wall is 20 wide and reaches three frame heights up and down from frame.y. For a frame at
  // 0, 0 of 800 by 400, the walls run from y -1200 to 1200, the left one from x -20 to 0 and the
  // right one from 800 to 820, so their inner faces lie on the frame's edges.
  const engine::Polygon wall{{0, -3 * h}, {20, -3 * h}, {20, 3 * h}, {0, 3 * h}};
  CreateBody2({frame.x - 20, frame.y}, 0, b2_staticBody, Materials::NONE, GeomType::POLYGON, engine::PolygonList{wall});
  rightFrameBody = CreateBody2({frame.x + frame.width, frame.y}, 0, b2_staticBody, Materials::NONE, GeomType::POLYGON,
                               engine::PolygonList{wall});
}

void Level::Update()
{
  if (!built || !world)
    return;
  // The view may be gliding: place it for this frame before the camera reads it. Tween
  // positions depend on time only, so the play screen advancing them too does no harm.
  engine::Tween::Main().Advance();
  // A broken world is never stepped again: the attempt only waits for its loss.
  if (worldBroken)
    return;
  // Controllers go before the world's step, so that the forces they apply count in it; ClearForces
  // afterwards keeps them from adding up over frames.
  for (auto& c : controllers)
    c->Step();
  world->Step(static_cast<float>(PHYS_TIMESTEP), PHYS_ITERATIONS, PHYS_ITERATIONS);
  world->ClearForces();
  // Tested straight after the step, before any object or the camera can read the broken values.
  // Once worldBroken is set, later frames return early and the lose timer brings the end.
  if (const b2Body* broken = FirstNonFinite()) {
    worldBroken = true;
    const BodyData* data = DataOf(broken);
    platform::Log::Format("level", "level %d: the physics world broke (%s is no longer a finite number); the attempt is lost",
                          number, data && data->clip ? ("'" + data->clip->name + "'").c_str() : "a body");
    Lose();
    return;
  }
  // Ledges that began to break during the step: their clips and sounds change only now.
  for (BodyData* ledge : contactListener.TakeBreaking())
    if (ledge->clip && ledge->clip->CurrentLabel() == "live") {
      // A ledge reported again after it has left "live" is passed over, so clip and sound do not
      // start over.
      ledge->clip->GotoAndPlay("kill");
      PlaySound(SoundID::FX_CRACK);
    }
  // The ropes are drawn anew every frame; without this the old lines would stay beneath the new
  // ones.
  graphic->graphics.Clear();

  // Objects may create or destroy objects while they update: run over a snapshot and skip
  // the ones taken out meanwhile; new ones start next frame.
  frameObjects.assign(gameObjects.begin(), gameObjects.end());
  // The pointers in the snapshot stay valid even when an object is destroyed meanwhile:
  // DestroyObject takes it off gameObjects and marks it removed, but ownedObjects keeps it
  // allocated.
  for (GameObject* object : frameObjects)
    if (!object->removed)
      object->Update();

  for (b2Joint* joint = world->GetJointList(); joint; joint = joint->GetNext())
    DrawJoint(joint);
  // screenTween is set when the avatar changes region, and while it is set the view glides to its
  // target instead of jumping.
  MoveCamera(screenTween);
  // Holds again in the following frames too; Lose ignores the repeats because its timer is already
  // running.
  if (avatar && (!avatar->live || avatar->fall))
    Lose();
  firstUpdate = false;
}

// ---- construction ----

BodyData* Level::NewBodyData()
{
  bodyRecords.push_back(std::make_unique<BodyData>());
  return bodyRecords.back().get();
}

// Returns null for a null body and for one made without a record, such as ground, so callers have
// to test the result. The const_cast serves only to reach GetUserData.
BodyData* Level::DataOf(const b2Body* body)
{
  if (!body)
    return nullptr;
  return reinterpret_cast<BodyData*>(const_cast<b2Body*>(body)->GetUserData().pointer);
}

// Makes a body at the clip's place and angle and ties the two together. Without a clip it sits at
// the origin, unturned. Depending on makeObject it also gets a GamePhysicsObject, which the level
// then owns.
b2Body* Level::CreateBody(const display::ClipPtr& clip, b2BodyType bodyType, bool makeObject, const Material& material,
                          int geomKind, const engine::Geometry& geometry)
{
  const display::Point position = clip ? display::Point{clip->x, clip->y} : display::Point{};
  b2Body* body = CreateBody2(position, clip ? clip->rotation : 0.0, bodyType, material, geomKind, geometry);
  // Only static pieces are turned into a raster; bodies of the other types keep their clip as it
  // is.
  if (clip && bodyType == b2_staticBody) {
    // Pieces of a level file look the same in every attempt, so their raster can be reused.
    const bool fromFile = Symbol() != nullptr && !clip->name.empty() && clip->Parent() == graphic.get();
    // Only a named, direct child of the level's graphic gets a cache key, since its name together
    // with the file says what it looks like.
    RasterisePiece(clip.get(), fromFile ? PieceKey(clip->name) : std::string());
  }
  if (makeObject)
    CreateObject(std::make_unique<GamePhysicsObject>(*this, clip, body));
  DataOf(body)->clip = clip;
  return body;
}

namespace {

// FNV-1a over the exact bits: a change in the last bit of one float is a different state.
struct Fnv {
  // The multiplication is meant to wrap around at 64 bits, which unsigned arithmetic guarantees.
  std::uint64_t h = 0xcbf29ce484222325ull;
  // Takes the bytes as memory holds them, so hashes can be compared only between machines of the
  // same byte order.
  void Add(const void* data, std::size_t n)
  {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i)
      h = (h ^ p[i]) * 0x100000001b3ull;
  }
  void Add(float v)
  {
    if (v == 0)
      v = 0; // -0 and +0 are one state
    Add(&v, sizeof v);
  }
  void Add(std::int64_t v) { Add(&v, sizeof v); }
};

} // namespace

// Sums up the moving state, so two runs can be compared frame by frame. Bodies are taken in the
// order of the world's list, so the same bodies created in another order give another hash.
// Without a world only status and score count.
std::uint64_t Level::StateHash() const
{
  Fnv fnv;
  if (world)
    for (const b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
      fnv.Add(b->GetPosition().x);
      fnv.Add(b->GetPosition().y);
      fnv.Add(b->GetAngle());
      fnv.Add(b->GetLinearVelocity().x);
      fnv.Add(b->GetLinearVelocity().y);
      fnv.Add(b->GetAngularVelocity());
    }
  // The casts choose the std::int64_t overload. A plain int would fit that one and the float one
  // equally well and would not compile.
  fnv.Add(static_cast<std::int64_t>(status));
  fnv.Add(static_cast<std::int64_t>(score));
  return fnv.h;
}

// Turns a raster that is too large into a LevelError naming the level file and the object, so the
// message points at the piece to change. Without a level file the level's number takes the file's
// place.
void Level::RasterisePiece(display::Clip* clip, const std::string& cacheKey)
{
  if (!clip)
    return;
  try {
    Rasterise(*clip, cacheKey);
  } catch (const render::RasterTooLarge& e) {
    const std::string source = Symbol() ? Symbol()->File().source : "level " + std::to_string(number);
    throw engine::LevelError(source + ": object '" + (clip ? clip->name : std::string()) + "': " + e.what());
  }
}

// Takes pixels and degrees and converts both for Box2D. The body gets a fresh BodyData even if no
// fixture follows, as with an empty polygon list or a geometry kind other than the two below.
b2Body* Level::CreateBody2(display::Point position, double angle, b2BodyType bodyType, const Material& material,
                           int geomKind, const engine::Geometry& geometry)
{
  b2BodyDef def;
  def.type = bodyType;
  def.position.Set(static_cast<float>(position.x / PHYS_SCALE), static_cast<float>(position.y / PHYS_SCALE));
  def.angle = static_cast<float>(DegToRad(angle));
  def.userData.pointer = reinterpret_cast<uintptr_t>(NewBodyData());
  b2Body* body = world->CreateBody(&def);
  if (geomKind == GeomType::POLYGON) {
    // CreateFixture reads only the first polygon of a geometry, so every polygon is passed in a
    // geometry of its own.
    for (const engine::Polygon& polygon : geometry.polygons)
      CreateFixture(body, material, geomKind, engine::Geometry(polygon));
  } else if (geomKind == GeomType::CIRCLE) {
    CreateFixture(body, material, geomKind, geometry);
  }
  return body;
}

// Adds the shape to an existing body. A polygon may turn into several fixtures, and the first is
// returned; null means that nothing was added.
b2Fixture* Level::CreateFixture(b2Body* body, const Material& material, int geomKind, const engine::Geometry& geometry)
{
  if (!body)
    return nullptr;
  b2FixtureDef def;
  def.density = static_cast<float>(material.density);
  def.friction = static_cast<float>(material.friction);
  def.restitution = static_cast<float>(material.restitution);
  def.isSensor = false;
  if (geomKind == GeomType::POLYGON) {
    if (geometry.polygons.empty())
      return nullptr;
    b2Fixture* first = nullptr;
    int dropped = 0;
    const auto pieces = engine::PhysicsPieces(geometry.polygons.front(), PHYS_SCALE, &dropped);
    // Lost pieces are reported only while a lint is running; in play the body simply goes without
    // them.
    if (dropped > 0 && engine::LevelLint::Active()) {
      const BodyData* data = DataOf(body);
      const std::string owner = data && data->clip ? "'" + data->clip->name + "'" : "a body";
      engine::LevelLint::Active()->Note("the outline of " + owner + " lost " + std::to_string(dropped) +
                                        " piece(s) the physics world cannot take");
    }
    for (const std::vector<b2Vec2>& piece : pieces) {
      b2PolygonShape shape;
      shape.Set(piece.data(), static_cast<int32>(piece.size()));
      // Pointing at a local shape is fine, because Box2D copies the shape when it creates the
      // fixture.
      def.shape = &shape;
      b2Fixture* f = body->CreateFixture(&def);
      if (!first)
        first = f;
    }
    return first;
  }
  if (geomKind == GeomType::CIRCLE) {
    // Pixels of diameter to physics units of radius: at a scale of 30, a diameter of 60 gives 1.
    const double radius = geometry.circle.diameter / PHYS_SCALE / 2;
    // Written as a negation so that NaN, which fails every comparison, is refused together with
    // zero and negative sizes.
    if (!(radius > 0) || !std::isfinite(radius))
      return nullptr;
    b2CircleShape shape;
    shape.m_radius = static_cast<float>(radius);
    shape.m_p.Set(static_cast<float>(geometry.circle.centre.x / PHYS_SCALE),
                  static_cast<float>(geometry.circle.centre.y / PHYS_SCALE));
    def.shape = &shape;
    return body->CreateFixture(&def);
  }
  return nullptr;
}

b2Joint* Level::CreateJoint(int kind, b2Body* bodyA, b2Body* bodyB, bool collide, const std::vector<JointArg>& args)
{
  // An unknown number is refused: the switch below has no case for it.
  return CreateJoint(static_cast<JointKind>(kind), bodyA, bodyB, collide, args);
}

// The meaning of args depends on the kind and goes by position. Each case tests that its arguments
// are there and of the right sort before it uses them, because Box2D would stop the program on
// many bad definitions where this throws a LevelError.
b2Joint* Level::CreateJoint(JointKind kind, b2Body* bodyA, b2Body* bodyB, bool collide, const std::vector<JointArg>& args)
{
  // Reading past the end gives zero instead of failing. A missing argument that matters has to be
  // caught with has.
  const auto vec = [&](std::size_t i) { return i < args.size() ? args[i].vector : b2Vec2(0.0f, 0.0f); };
  const auto num = [&](std::size_t i) { return i < args.size() ? args[i].number : 0.0; };
  const auto has = [&](std::size_t i, JointArg::Kind k) { return i < args.size() && args[i].kind == k; };
  using K = JointArg::Kind;
  // Does not return. The result type is there only so that the cases can write return refuse(...).
  const auto refuse = [&](const std::string& why) -> b2Joint* {
    throw engine::LevelError("level " + std::to_string(number) + ": a joint of kind " + std::to_string(static_cast<int>(kind)) +
                             " cannot be made: " + why);
  };

  // Handled before the tests on bodyA and bodyB, since a gear ignores them and takes its bodies
  // from the two joints.
  if (kind == JointKind::Gear) {
    if (!has(0, K::Joint) || !has(1, K::Joint) || !args[0].joint || !args[1].joint)
      return refuse("it takes two joints and a ratio");
    b2GearJointDef def;
    def.joint1 = args[0].joint;
    def.joint2 = args[1].joint;
    def.bodyA = def.joint1->GetBodyB();
    def.bodyB = def.joint2->GetBodyB();
    def.ratio = static_cast<float>(has(2, K::Number) ? num(2) : 1.0);
    def.collideConnected = collide;
    const b2JointType t1 = def.joint1->GetType(), t2 = def.joint2->GetType();
    if ((t1 != e_revoluteJoint && t1 != e_prismaticJoint) || (t2 != e_revoluteJoint && t2 != e_prismaticJoint))
      return refuse("it couples only revolute and prismatic joints");
    if (def.bodyA == def.bodyB)
      return refuse("both joints move the same body");
    b2Joint* joint = world->CreateJoint(&def);
    // Remembered because Box2D does not undo a gear when one of its joints goes; DestroyBody and
    // DestroyJoint look it up here.
    gearJoints.push_back(joint);
    return joint;
  }
  // Box2D aborts on a joint between a body and itself.
  if (!bodyA || !bodyB)
    return refuse("a body is missing");
  if (bodyA == bodyB)
    return refuse("it joins a body to itself");
  switch (kind) {
  case JointKind::Revolute: {
    if (!has(0, K::Vector))
      return refuse("it takes an anchor");
    b2RevoluteJointDef def;
    def.Initialize(bodyA, bodyB, vec(0));
    def.collideConnected = collide;
    return world->CreateJoint(&def);
  }
  case JointKind::Prismatic: {
    if (!has(0, K::Vector) || !has(1, K::Vector))
      return refuse("it takes an anchor and an axis");
    b2Vec2 axis = vec(1);
    // Normalize returns the length the axis had before, so a near-zero result means it gives no
    // direction. vec hands out a copy, and the caller's argument stays as it was.
    if (axis.Normalize() < b2_epsilon)
      return refuse("its axis has no length");
    b2PrismaticJointDef def;
    def.Initialize(bodyA, bodyB, vec(0), axis);
    def.collideConnected = collide;
    return world->CreateJoint(&def);
  }
  case JointKind::Distance: {
    if (!has(0, K::Vector) || !has(1, K::Vector))
      return refuse("it takes two anchors");
    b2DistanceJointDef def;
    def.Initialize(bodyA, bodyB, vec(0), vec(1)); // a rigid rod: min = max = length
    def.collideConnected = collide;
    return world->CreateJoint(&def);
  }
  case JointKind::Pulley: {
    if (!has(0, K::Number) || !has(1, K::Number))
      return refuse("it takes two heights and a ratio");
    const b2Vec2 anchorA = bodyA->GetPosition(), anchorB = bodyB->GetPosition();
    // The fixed end of the rope sits above the body's centre by a height given in pixels. With the
    // centre at y 10, a height of 90 and a scale of 30 it lies at y 7; smaller y is higher on the
    // screen.
    const b2Vec2 groundA(anchorA.x, static_cast<float>(bodyA->GetWorldCenter().y - num(0) / PHYS_SCALE));
    const b2Vec2 groundB(anchorB.x, static_cast<float>(bodyB->GetWorldCenter().y - num(1) / PHYS_SCALE));
    const double ratio = has(2, K::Number) ? num(2) : 1.0;
    // Box2D asserts on a zero rope length or a vanishing ratio.
    if (!(ratio > b2_epsilon))
      return refuse("its ratio is not above 0");
    if (b2Distance(anchorA, groundA) < b2_epsilon || b2Distance(anchorB, groundB) < b2_epsilon)
      return refuse("a rope has no length");
    b2PulleyJointDef def;
    def.Initialize(bodyA, bodyB, groundA, groundB, anchorA, anchorB, static_cast<float>(ratio));
    def.collideConnected = collide;
    return world->CreateJoint(&def);
  }
  case JointKind::Weld: {
    if (!has(0, K::Vector))
      return refuse("it takes an anchor");
    b2WeldJointDef def;
    def.Initialize(bodyA, bodyB, vec(0));
    def.collideConnected = collide;
    return world->CreateJoint(&def);
  }
  case JointKind::Friction: {
    if (!has(0, K::Vector))
      return refuse("it takes an anchor");
    b2FrictionJointDef def;
    def.Initialize(bodyA, bodyB, vec(0));
    def.collideConnected = collide;
    return world->CreateJoint(&def);
  }
  default:
    return refuse("there is no such kind (1, 2, 3, 4, 6, 8, 9)");
  }
}

// Sets the same filter on the fixtures the bodies have now; one added later keeps its default
// filter. Values are cut to 16 bits, so a mask of -1 becomes 65535 and lets every category
// through. Null bodies are skipped.
void Level::SetCollide(const std::vector<b2Body*>& bodies, int group, int category, int mask)
{
  b2Filter filter;
  filter.groupIndex = static_cast<int16>(group);
  filter.categoryBits = static_cast<uint16>(category);
  filter.maskBits = static_cast<uint16>(mask);
  for (b2Body* body : bodies)
    if (body)
      for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        f->SetFilterData(filter);
}

void Level::SetSensor(b2Body* body, bool isSensor)
{
  if (!body)
    return;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    f->SetSensor(isSensor);
}

// The object goes into two lists: gameObjects holds those still in play, ownedObjects keeps them
// alive. Null is ignored.
void Level::AddObject(std::unique_ptr<GameObject> object)
{
  if (!object)
    return;
  gameObjects.push_back(object.get());
  ownedObjects.push_back(std::move(object));
}

// Takes an object out of play without freeing it, so it may be called from the object's own
// Update. A second call finds nothing left to do.
void Level::DestroyObject(GameObject* object)
{
  if (!object)
    return;
  const auto it = std::find(gameObjects.begin(), gameObjects.end(), object);
  if (it != gameObjects.end())
    gameObjects.erase(it);
  object->removed = true;
  // Only a clip inside the level's graphic is removed, and the graphic itself is spared in case an
  // object uses it as its clip.
  if (object->clip && graphic && object->clip != graphic && graphic->Contains(object->clip.get()))
    object->clip->RemoveFromParent();
  if (GamePhysicsObject* physics = object->AsPhysicsObject())
    if (physics->body) {
      DestroyBody(physics->body);
      // DestroyBody clears this pointer only when the body's record leads back to the object, so
      // it is cleared here for the other case as well.
      physics->body = nullptr;
    }
}

// Unties the body from everything that points to it before Box2D frees it. Box2D does not allow
// this while the world is stepping, so contact callbacks have to put it off until after the step.
void Level::DestroyBody(b2Body* body)
{
  if (!body || !world)
    return;
  // A gear joint keeps pointers to the joints it couples and to their bodies.
  std::vector<b2Joint*> doomed;
  for (b2Joint* gear : gearJoints) {
    auto* g = static_cast<b2GearJoint*>(gear);
    for (b2Joint* coupled : {g->GetJoint1(), g->GetJoint2()})
      if (coupled->GetBodyA() == body || coupled->GetBodyB() == body)
        doomed.push_back(gear);
  }
  // A gear is listed twice when both its joints touch the body. The search in gearJoints skips the
  // second entry, whose joint is already freed.
  for (b2Joint* gear : doomed)
    if (std::find(gearJoints.begin(), gearJoints.end(), gear) != gearJoints.end())
      DestroyJoint(gear);
  for (auto& c : controllers)
    c->RemoveBody(body);
  if (BodyData* data = DataOf(body))
    if (data->object && data->object->body == body)
      data->object->body = nullptr;
  // Also destroys the joints still attached to the body; the Destruction listener hears of those
  // and of the fixtures.
  world->DestroyBody(body);
}

// Gears that couple this joint go first, since they keep a pointer to it. One round is enough:
// CreateJoint lets a gear couple only revolute and prismatic joints, so no gear hangs on another
// gear.
void Level::DestroyJoint(b2Joint* joint)
{
  if (!joint || !world)
    return;
  std::vector<b2Joint*> doomed;
  for (b2Joint* gear : gearJoints) {
    auto* g = static_cast<b2GearJoint*>(gear);
    if (gear != joint && (g->GetJoint1() == joint || g->GetJoint2() == joint))
      doomed.push_back(gear);
  }
  for (b2Joint* gear : doomed) {
    gearJoints.erase(std::remove(gearJoints.begin(), gearJoints.end(), gear), gearJoints.end());
    world->DestroyJoint(gear);
  }
  gearJoints.erase(std::remove(gearJoints.begin(), gearJoints.end(), joint), gearJoints.end());
  world->DestroyJoint(joint);
}

// Looks for a body under a point in two stages: a tiny box finds the candidate fixtures, then
// TestPoint decides by the exact shape. Where bodies overlap, the first one reported is returned.
// The point is in physics units.
b2Body* Level::GetBodyAtPoint(b2Vec2 point, bool includeStatic) const
{
  if (!world)
    return nullptr;
  struct Query : b2QueryCallback {
    b2Vec2 point;
    bool includeStatic;
    const b2Body* ground;
    b2Body* found = nullptr;
    bool ReportFixture(b2Fixture* fixture) override
    {
      b2Body* body = fixture->GetBody();
      // Returning true goes on with the search; false, once a body is found, ends it.
      if (body == ground || (!includeStatic && body->GetType() == b2_staticBody))
        return true;
      if (fixture->GetShape()->TestPoint(body->GetTransform(), point)) {
        found = body;
        return false;
      }
      return true;
    }
  } query;
  query.point = point;
  query.includeStatic = includeStatic;
  query.ground = ground;
  b2AABB box;
  const b2Vec2 d(0.001f, 0.001f);
  box.lowerBound = point - d;
  box.upperBound = point + d;
  world->QueryAABB(&query, box);
  return query.found;
}

// Starts the countdown to a win and takes control from the player. status stays PLAY until the
// timer fires, so the running timers are tested too: whichever of Win and Lose comes first
// decides.
void Level::Win()
{
  if (status != LevelStatus::PLAY || winTimer.Running() || loseTimer.Running())
    return;
  if (avatar)
    avatar->control = false;
  winTimer.Start();
}

void Level::Lose()
{
  if (status != LevelStatus::PLAY || winTimer.Running() || loseTimer.Running())
    return;
  if (avatar)
    avatar->control = false;
  loseTimer.Start();
}

// Without a host there is no sound and the result is null, so callers cannot count on a channel.
std::shared_ptr<SoundChannel> Level::PlaySound(std::string_view id) { return host ? host->PlaySound(id) : nullptr; }

// A host keeps the score itself; the static score grows only when the level runs without one.
void Level::ChangeScore(int points)
{
  if (host)
    host->ChangeScore(points);
  else
    score += points;
}

void Level::Rasterise(display::Clip& clip, const std::string& cacheKey)
{
  if (host)
    host->Rasterise(clip, cacheKey);
  else
    render::BitmapClip::Apply(clip, cacheKey);
}

// The level owns the controller; the returned pointer is for setting it up and must not be
// deleted.
engine::BuoyancyController* Level::AddController(std::unique_ptr<engine::BuoyancyController> controller)
{
  controllers.push_back(std::move(controller));
  return controllers.back().get();
}

// ---- camera and ropes ----

void Level::MoveCamera(bool tween)
{
  if (!avatar || !avatar->clip || !graphic)
    return;
  const double px = avatar->clip->x, py = avatar->clip->y;
  // The target is where the graphic has to stand, hence the minus sign: in a view 640 wide, an
  // avatar at x 1000 gives -1000 + 320 = -680 and appears in the middle.
  double targetX = camera.followX ? -px + VIEW_WIDTH / 2.0 : 0;
  double targetY = camera.followY ? -py + VIEW_HEIGHT / 2.0 : 0;
  // Limits only the free following; a region below sets its own height without regard to maxY.
  if (targetY > camera.maxY)
    targetY = camera.maxY;

  const int previous = screenIn;
  screenIn = -1;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const display::Rect& hint = screens[i].first;
    // A point exactly on the border counts as outside. The loop does not stop at a hit, so where
    // hints overlap the last region wins.
    if (px > hint.Left() && px < hint.Right() && py > hint.Top() && py < hint.Bottom()) {
      const display::Rect& screen = screens[i].second;
      // Without regionsSetX a region fixes only the height, and x keeps following the avatar or
      // stays 0.
      if (camera.regionsSetX)
        targetX = -(screen.x + screen.width / 2) + VIEW_WIDTH / 2.0;
      targetY = -(screen.y + screen.height / 2) + VIEW_HEIGHT / 2.0;
      screenIn = static_cast<int>(i);
    }
  }
  // Leaving the last region for none also counts as a change, since screenIn is then -1.
  if (screenIn != previous) {
    tween = true;
    screenTween = true;
  }

  // Keeps the view inside the frame. For a frame from 0 to 2000 and a view 640 wide, targetX stays
  // between 0 and -1360. In a frame narrower than the view the right edge wins, as it is tested
  // last. Vertically only the bottom edge is held.
  if (targetX + frame.x > 0)
    targetX = -frame.x;
  if (targetX + frame.x + frame.width < VIEW_WIDTH)
    targetX = VIEW_WIDTH - frame.x - frame.width;
  if (targetY + frame.y + frame.height < VIEW_HEIGHT)
    targetY = VIEW_HEIGHT - frame.y - frame.height;

  const double distance = std::hypot(targetX - graphic->x, targetY - graphic->y);
  // A dead avatar no longer moves the view, though the region has already been brought up to date
  // above.
  if (!avatar->live)
    return;
  if (tween) {
    // The time grows with the distance, so the view glides at the same speed over long and short
    // ways.
    engine::Tween::Main().To(graphic, targetX, targetY, distance / cameraSpeed);
  } else {
    // A glide still under way would otherwise move the graphic off the position set here.
    engine::Tween::Main().Kill(graphic.get());
    graphic->x = targetX;
    graphic->y = targetY;
  }
}

// Draws distance joints and pulleys as ropes, a wide line with dashes on top; other joints stay
// invisible. It adds to the drawing that Update cleared earlier in the frame.
void Level::DrawJoint(b2Joint* joint)
{
  if (!joint || !graphic)
    return;
  const b2JointType type = joint->GetType();
  if (type != e_distanceJoint && type != e_pulleyJoint)
    return;
  display::Graphics& g = graphic->graphics;
  const display::Point a = ToPixels(joint->GetAnchorA()), b = ToPixels(joint->GetAnchorB());

  g.LineStyle(ROPE_WIDTH, ROPE_COLOR, 1);
  if (type == e_distanceJoint) {
    g.MoveTo(a.x, a.y);
    g.LineTo(b.x, b.y);
    g.LineStyle(DASH_WIDTH, DASH_COLOR, 1);
    dashedLine(a, b, 0);
    return;
  }
  auto* pulley = static_cast<b2PulleyJoint*>(joint);
  const display::Point ga = ToPixels(pulley->GetGroundAnchorA()), gb = ToPixels(pulley->GetGroundAnchorB());
  // Three stretches make up the rope: from the wheel over A down to A, the same for B, and across
  // between the wheels.
  g.MoveTo(ga.x, ga.y);
  g.LineTo(a.x, a.y);
  g.MoveTo(gb.x, gb.y);
  g.LineTo(b.x, b.y);
  g.MoveTo(ga.x, ga.y);
  g.LineTo(gb.x, gb.y);
  g.LineStyle(DASH_WIDTH, DASH_COLOR, 1);
  // Despite its name this is a running offset for the dashes. When body A moves at y velocity 5,
  // it drops by 0.5 with each drawing, so the dashes between the wheels travel along with the
  // rope.
  pulleySpeed -= joint->GetBodyA()->GetLinearVelocity().y / 10.0;
  dashedLine(a, ga, 0);
  dashedLine(ga, gb, pulleySpeed);
  dashedLine(b, gb, 0);
}

// Draws with whatever line style is set, so the caller picks width and colour first. phase shifts
// the dashes along the line.
void Level::dashedLine(display::Point start, display::Point end, double phase)
{
  display::Graphics& g = graphic->graphics;
  for (const auto& [from, to] : engine::DashSegments(start, end, phase, GAP_LENGTH, DASH_LENGTH)) {
    g.MoveTo(from.x, from.y);
    g.LineTo(to.x, to.y);
  }
}

// ---- artwork access ----

bool Level::HasPiece(std::string_view name) const { return graphic && graphic->ChildByName(name) != nullptr; }

// Fetches a piece that has to be there. While a lint runs, a missing one is noted and an empty
// clip of that name returned, so the build goes on and can find further faults. That clip is not
// part of the graphic. A child that is no clip throws either way.
display::ClipPtr Level::Piece(std::string_view name) const
{
  display::DisplayPtr child = graphic ? graphic->SharedChildByName(name) : nullptr;
  if (!child && engine::LevelLint::Active()) {
    engine::LevelLint::Active()->Note("no piece '" + std::string(name) + "' in the map");
    auto standIn = std::make_shared<display::Clip>();
    standIn->name = std::string(name);
    return standIn;
  }
  if (!child)
    throw engine::LevelError("level " + std::to_string(number) + ": the artwork has no child '" + std::string(name) + "'");
  auto clip = std::dynamic_pointer_cast<display::Clip>(child);
  if (!clip)
    throw engine::LevelError("level " + std::to_string(number) + ": the child '" + std::string(name) + "' is not a clip");
  return clip;
}

// Finds the first body with a NaN or infinite position, angle or velocity, or null if all are
// finite. The world must exist.
const b2Body* Level::FirstNonFinite() const
{
  const auto finite = [](b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
  for (const b2Body* b = world->GetBodyList(); b; b = b->GetNext())
    if (!finite(b->GetPosition()) || !std::isfinite(b->GetAngle()) || !finite(b->GetLinearVelocity()) ||
        !std::isfinite(b->GetAngularVelocity()))
      return b;
  return nullptr;
}

// Makes a cache key such as level3/HASH/rock. The file's hash is part of it, so a changed map does
// not pick up rasters made from the old one. Without a level file the key is empty.
std::string Level::PieceKey(std::string_view name) const
{
  const engine::LevelSymbol* symbol = Symbol();
  return symbol ? "level" + std::to_string(number) + "/" + symbol->File().HashText() + "/" + std::string(name) : std::string();
}

// Null for an unknown name and for as long as step 9 of init has not created mapBuild, so a piece
// made earlier in init cannot look up others this way.
b2Body* Level::BodyNamed(std::string_view name) const
{
  const engine::LevelObject* o = mapBuild ? mapBuild->file.Find(name) : nullptr;
  return o ? mapBuild->BodyOf(*o) : nullptr;
}

// Follows the same path as BodyNamed, but gives the game object made for the map object, or null.
GameObject* Level::ObjectNamed(std::string_view name) const
{
  const engine::LevelObject* o = mapBuild ? mapBuild->file.Find(name) : nullptr;
  return o ? mapBuild->ObjectOf(*o) : nullptr;
}

b2Joint* Level::JointNamed(std::string_view name) const
{
  const engine::LevelObject* o = mapBuild ? mapBuild->file.Find(name) : nullptr;
  return o ? mapBuild->JointOf(*o) : nullptr;
}

// Null when the graphic is missing or does not come from a level file; callers use that to tell
// the two sorts of level apart.
engine::LevelSymbol* Level::Symbol() const { return dynamic_cast<engine::LevelSymbol*>(graphic.get()); }

// A level without a file throws even during a lint. A bad outline throws in play, but a lint notes
// it and goes on with an empty list, from which CreateBody2 makes a body without fixtures.
engine::PolygonList Level::Outline(std::string_view name) const
{
  engine::LevelSymbol* symbol = Symbol();
  if (!symbol)
    throw engine::LevelError("level " + std::to_string(number) + ": no level file to read the outline of '" +
                             std::string(name) + "' from");
  try {
    return symbol->Outline(name);
  } catch (const engine::LevelError& e) {
    if (!engine::LevelLint::Active())
      throw;
    engine::LevelLint::Active()->Note(e.what());
    return {};
  }
}

// Treats faults the way Outline does: noted during a lint, thrown otherwise.
engine::Circle Level::CircleOf(std::string_view name) const
{
  engine::LevelSymbol* symbol = Symbol();
  if (!symbol)
    throw engine::LevelError("level " + std::to_string(number) + ": no level file to read the circle of '" +
                             std::string(name) + "' from");
  try {
    return symbol->CircleOf(name);
  } catch (const engine::LevelError& e) {
    if (!engine::LevelLint::Active())
      throw;
    engine::LevelLint::Active()->Note(e.what());
    return {};
  }
}

namespace {
const platform::SharedState::Entry resetSeries{platform::SharedState::Layer::Engine, &Level::ResetSeries};
}
