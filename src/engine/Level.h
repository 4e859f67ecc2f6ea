#pragma once
#include "Types/BodyData.h"
#include "Types/LevelStatus.h"
#include "Types/Material.h"
#include "display/Clip.h"
#include "display/Geometry.h"
#include "engine/ContactListener.h"
#include "engine/Geometry.h"
#include "engine/LevelHost.h"
#include "engine/LevelRules.h"
#include "platform/Scheduler.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Avatar;
class GameObject;
class Player;
class SoundChannel;
namespace engine { class BuoyancyController; class LevelFile; class LevelSymbol; class MapBuild; struct LevelObject; }

/// One argument of CreateJoint: a point or axis (world metres), a number, or a joint.
class JointArg {
public:
  JointArg(b2Vec2 v) : kind(Kind::Vector), vector(v) {}
  JointArg(double n) : kind(Kind::Number), number(n) {}
  JointArg(float n) : kind(Kind::Number), number(n) {}
  JointArg(int n) : kind(Kind::Number), number(n) {}
  JointArg(b2Joint* j) : kind(Kind::Joint), joint(j) {}

  enum class Kind { Vector, Number, Joint };
  Kind kind;
  b2Vec2 vector{0.0f, 0.0f};
  double number = 0;
  b2Joint* joint = nullptr;
};

/// The joints CreateJoint makes; the numbers are the ones level data and scripts pass.
enum class JointKind { Revolute = 1, Prismatic = 2, Distance = 3, Pulley = 4, Gear = 6, Weld = 8, Friction = 9 };

/// One attempt at one level: owns its physics world, its game objects and its artwork, and
/// offers the construction calls with which a level class turns named artwork pieces into
/// bodies, joints and objects. Level pixels (y down) are world metres × PHYS_SCALE, same
/// origin; artwork angles are degrees clockwise, body angles radians.
///
/// A level class passes its number and its artwork to this constructor, overrides init()
/// (base first, then its own construction calls) and, for a script, Update() (base first).
/// init() runs once, when `graphic` joins the displayed tree, or at Build(). The level's own
/// rules (camera, avatar class, scenery) are fields its constructor sets. Whoever runs the
/// level sets `host` first (none: silent, points straight to `score`).
/// The static series fields carry progress from attempt to attempt; ResetSeries() clears them.
class Level {
public:
  static constexpr double PHYS_GRAVITY = 13.5;
  static constexpr int PHYS_ITERATIONS = 10;
  static constexpr double PHYS_TIMESTEP = 0.0333333333333333;
  static constexpr double PHYS_SCALE = 30;
  static constexpr double WIN_DELAY_MS = 1500;
  static constexpr double LOSE_DELAY_MS = 700;
  /// Rope dashes, pixels.
  static constexpr double GAP_LENGTH = 8;
  static constexpr double DASH_LENGTH = 6;

  /// Highest checkpoint reached in this series of attempts (0: none).
  static int checkPoint;
  /// Points collected in this series.
  static int score;
  /// Artwork names of the stars taken in this series.
  static std::vector<std::string> takenStars;
  /// Clears the three series fields.
  static void ResetSeries();

  /// `number` is 1..20; `graphic` the level's artwork (usually an engine::LevelSymbol).
  Level(int number, display::ClipPtr graphic);
  virtual ~Level();
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  /// Runs init() now unless it has run. Throws engine::LevelError when the artwork lacks a
  /// required child (`levelFrame`, `playerMC`) or a piece the level class asks for.
  /// When init() runs from the artwork joining the stage instead, such an error leaves the
  /// AddChild that attached it: the play screen calls Build() first, inside its own catch.
  void Build();
  bool Built() const { return built; }
  /// A 64-bit hash of the world's state: every body's position, angle and velocities (bit for
  /// bit, in the world's body order), the level's status and the score. Two runs that agree
  /// on it at every frame played the same.
  std::uint64_t StateHash() const;

  /// One frame: step, objects, ropes, camera, loss test. A step that leaves a body with a
  /// position, angle or speed that is not a finite number loses the attempt (logged), and the
  /// world is not stepped again.
  virtual void Update();

  /// What the level does when nobody plays, as its tests and the level lint expect it.
  struct IdleRules {
    bool ballRests = true;    ///< the ball comes to rest on land
    bool ballSurvives = true; ///< nothing kills a ball that waits
    bool hasExit = true;      ///< an exit flag ends the level
    bool hasCheckPoints = true; ///< false where the level is one run, restarted whole (the race)
  };
  virtual IdleRules Idle() const { return {}; }

  /// Whether the map object `object` is built in this attempt. A level class says no to what
  /// its rules leave out of an attempt (an opponent already beaten); the default builds all.
  virtual bool Builds(const engine::LevelObject& object) const { return true; }
  /// Runs right after map object `object` is built, for what a level's rules must add at
  /// exactly that point of the build; the default does nothing.
  virtual void ObjectBuilt(const engine::LevelObject& object) {}

  // ---- what the map built ----

  /// The body made for map object `name` (its own, or its game object's); none if none.
  b2Body* BodyNamed(std::string_view name) const;
  /// The game object made from map object `name`, or none.
  GameObject* ObjectNamed(std::string_view name) const;
  template <class T> T* ObjectNamed(std::string_view name) const { return dynamic_cast<T*>(ObjectNamed(name)); }
  /// The joint made from map object `name`, or none.
  b2Joint* JointNamed(std::string_view name) const;
  /// What building the map made; none before init() or for artwork not from a map.
  const engine::MapBuild* MapBuilt() const { return mapBuild.get(); }

  // ---- construction calls ----

  /// Body for artwork piece `clip` (a child of `graphic`) at its position and rotation.
  /// A static body's artwork is flattened into a bitmap; with `makeObject` a
  /// GamePhysicsObject makes the clip follow the body. Sets the body's BodyData::clip.
  b2Body* CreateBody(const display::ClipPtr& clip, b2BodyType bodyType, bool makeObject,
                     const Material& material, int geomKind, const engine::Geometry& geometry);
  /// Body at `position` (level pixels), `angle` degrees. Kind 0: one fixture per polygon
  /// (larger polygons split into pieces of at most 8 vertices, zero-area ones skipped);
  /// kind 1: one circle; any other kind: no fixtures.
  b2Body* CreateBody2(display::Point position, double angle, b2BodyType bodyType,
                      const Material& material, int geomKind, const engine::Geometry& geometry);
  /// Adds one polygon (kind 0, `geometry.polygons[0]`) or circle (kind 1) to `body`. Returns
  /// the fixture (the first piece of a split polygon), or none for a degenerate polygon or
  /// another kind.
  b2Fixture* CreateFixture(b2Body* body, const Material& material, int geomKind, const engine::Geometry& geometry);
  /// Joint kinds: 1 revolute [anchor], 2 prismatic [anchor, axis], 3 distance
  /// [anchorA, anchorB], 4 pulley [heightA px, heightB px, ratio], 6 gear [joint1, joint2,
  /// ratio], 8 weld [anchor], 9 friction [anchor]. Points in world metres. Throws
  /// engine::LevelError naming what is wrong for another kind, missing or wrong arguments, a
  /// missing body or a body joined to itself (which Box2D would abort on).
  b2Joint* CreateJoint(JointKind kind, b2Body* bodyA, b2Body* bodyB, bool collide, const std::vector<JointArg>& args);
  /// The same, with the kind as level data gives it.
  b2Joint* CreateJoint(int kind, b2Body* bodyA, b2Body* bodyB, bool collide, const std::vector<JointArg>& args);
  /// Replaces the filter of every fixture of the bodies.
  void SetCollide(const std::vector<b2Body*>& bodies, int group, int category = 1, int mask = 65535);
  void SetSensor(b2Body* body, bool isSensor);
  /// Appends `object` to gameObjects; the level owns it. Returns it.
  template <class T> T* CreateObject(std::unique_ptr<T> object)
  {
    T* raw = object.get();
    AddObject(std::unique_ptr<GameObject>(std::move(object)));
    return raw;
  }
  /// Takes `object` out of gameObjects, detaches its clip and destroys its body. The object
  /// itself lives on, inert, until the level goes, so pointers to it stay valid.
  void DestroyObject(GameObject* object);
  /// Removes a body from the world: from the buoyancy controllers, gear joints on its joints
  /// first. Use this rather than b2World::DestroyBody. Not inside a contact callback.
  void DestroyBody(b2Body* body);
  /// Removes a joint, gear joints that couple it first.
  void DestroyJoint(b2Joint* joint);
  /// The body of the first fixture that contains world point `point` (metres); the ground
  /// is skipped, and static bodies unless `includeStatic`.
  b2Body* GetBodyAtPoint(b2Vec2 point, bool includeStatic = true) const;
  /// Starts the win delay unless the outcome is decided or being decided.
  void Win();
  /// Starts the loss delay unless the outcome is decided or being decided.
  void Lose();

  // ---- the host ----

  /// Plays sound `id` (Types/SoundID.h) through the host; none without a host.
  std::shared_ptr<SoundChannel> PlaySound(std::string_view id);
  /// Adds to the series' points through the host, or straight to `score` without one.
  void ChangeScore(int points);
  /// Rasterises `clip` in place (LevelHost::Rasterise); the render library's way without a host.
  void Rasterise(display::Clip& clip, const std::string& cacheKey = {});

  /// Adds a buoyancy controller stepped with the world; the level owns it.
  engine::BuoyancyController* AddController(std::unique_ptr<engine::BuoyancyController> controller);

  // ---- construction helpers (LevelHelpers.cpp) ----

  /// As CreateFixture, handing back every piece: an outline of more than 8 vertices (or a
  /// concave one) becomes several fixtures. Empty for a degenerate outline or another kind.
  std::vector<b2Fixture*> CreateFixtures(b2Body* body, const Material& material, int geomKind,
                                         const engine::Geometry& geometry);
  /// Sets the sensor flag of these fixtures alone (the pieces of one outline on a body that
  /// keeps other, solid fixtures).
  void SetSensor(const std::vector<b2Fixture*>& fixtures, bool isSensor);
  /// Gives a distance joint a new length, `px` level pixels, at once. A rigid rope's minimum
  /// and maximum follow (longer: the maximum first; shorter: the minimum first, as Box2D
  /// clamps each against the other); a springy rope keeps its loose limits and changes its
  /// rest length. Wakes both bodies, so the rope really moves. False, and nothing changed,
  /// for another joint or a length that is not a positive number.
  bool SetRopeLength(b2Joint* joint, double px);
  /// Makes a distance joint a spring of `frequencyHz` and `dampingRatio` about its length
  /// (b2LinearStiffness, from the bodies' masses: call it once their fixtures exist). Its
  /// minimum and maximum open up, since Box2D's spring acts only between them; 0 Hz makes the
  /// rope rigid again. False for another joint, or when the bodies have no mass to spring.
  bool SetRopeSpring(b2Joint* joint, double frequencyHz, double dampingRatio);
  /// A chain hung from `nail`: `links` in order on revolute joints, the first at the nail's
  /// origin, each further one at the origin of the link before it, and `end` (when given) at
  /// the last link's origin. Returns the joints in that order, so back() holds `end`.
  std::vector<b2Joint*> CreateChain(b2Body* nail, const std::vector<b2Body*>& links, b2Body* end = nullptr);
  /// A cart: each wheel turns freely on the truck about its own origin (no motor, no limit).
  /// Returns the two revolute joints, wheel1's first.
  std::pair<b2Joint*, b2Joint*> CreateCart(b2Body* truck, b2Body* wheel1, b2Body* wheel2);
  /// Hangs `body` from the world on a rope: a distance joint, drawn every frame, from
  /// `worldAnchor` on the ground (body A) to `bodyAnchor` on the body, both in level pixels.
  /// Springy when `frequencyHz` is above 0 (see SetRopeSpring).
  b2DistanceJoint* HangFromWorld(b2Body* body, display::Point worldAnchor, display::Point bodyAnchor,
                                 double frequencyHz = 0, double dampingRatio = 0);

  // ---- camera and ropes ----

  /// Moves the view (graphic's x, y) to follow the ball, or to the region it is in; glides
  /// there at cameraSpeed when `tween`.
  void MoveCamera(bool tween);
  /// Draws a distance or pulley joint as a rope on graphic->graphics.
  void DrawJoint(b2Joint* joint);
  /// Dashed line in level pixels with the current line style; `phase` shifts the pattern by
  /// that fraction of a period.
  void dashedLine(display::Point start, display::Point end, double phase = 0);

  // ---- artwork access for level classes ----

  /// Direct child of `graphic` by name, as a clip. Throws engine::LevelError when missing.
  display::ClipPtr Piece(std::string_view name) const;
  /// Whether `graphic` has a direct child of that name.
  bool HasPiece(std::string_view name) const;
  /// Kind-0 geometry of a piece of the level file (convex pieces, own frame).
  engine::PolygonList Outline(std::string_view name) const;
  /// Kind-1 geometry of an ellipse piece of the level file.
  engine::Circle CircleOf(std::string_view name) const;
  /// Turns a static piece into one bitmap (Program::BitmapClip); a piece too large to
  /// rasterise throws engine::LevelError naming the level file and the piece.
  void RasterisePiece(display::Clip* clip, const std::string& cacheKey);
  /// The raster cache key of map piece `name`: its map's content and the name, so that an
  /// edited map never shows an old picture. Empty for artwork not from a map.
  std::string PieceKey(std::string_view name) const;
  /// `graphic` as a level symbol, or none when the artwork was built otherwise (tests).
  engine::LevelSymbol* Symbol() const;

  /// The record of a body made by the level; none for the ground.
  static BodyData* DataOf(const b2Body* body);

  // ---- fields ----

  int number;
  display::ClipPtr graphic;
  /// Who runs the level; not owned.
  LevelHost* host = nullptr;
  /// This level's rules, set by its class's constructor.
  CameraPolicy camera;
  Scenery scenery;
  /// The object class (engine::ObjectRegistry) of what the player steers, made on `playerMC`.
  std::string playerObject = "Player";
  b2Vec2 gravity{0.0f, static_cast<float>(PHYS_GRAVITY)};
  ContactListener contactListener;
  b2ContactFilter contactFilter;
  std::unique_ptr<b2World> world;
  /// Fixed body without fixtures: the world partner of joints that pin a piece.
  b2Body* ground = nullptr;
  /// The ball, when the avatar is one; none otherwise.
  Player* player = nullptr;
  /// What the player steers, the first object.
  Avatar* avatar = nullptr;
  GameObject* exitObject = nullptr;
  /// Objects updated each frame, in creation order; the ball first. Not owning.
  std::vector<GameObject*> gameObjects;
  /// The level's extent in level pixels.
  display::Rect frame;
  b2Body* rightFrameBody = nullptr;
  /// Camera regions: [hint rectangle, screen rectangle], level pixels.
  std::vector<std::pair<display::Rect, display::Rect>> screens;
  int screenIn = -1;
  bool screenTween = false;
  double cameraSpeed = 200; ///< pixels per second
  double pulleySpeed = 0;
  int status = LevelStatus::PLAY;
  platform::Timer winTimer;
  platform::Timer loseTimer;
  bool firstUpdate = true;
  /// A step left a body not finite: the attempt is being lost and nothing moves any more.
  bool worldBroken = false;

protected:
  /// Builds the level; see the class comment. Level classes call the base first.
  virtual void init();

private:
  class Destruction;
  /// The rules the map states for the whole level (the map kind "Level"): camera, backdrop,
  /// music and what the player steers. The level class may change them after.
  void ReadRules(const engine::LevelFile& file);
  /// The first body whose position, angle or speed is not finite, or none.
  const b2Body* FirstNonFinite() const;
  void AddObject(std::unique_ptr<GameObject> object);
  void CreateFrame();
  BodyData* NewBodyData();

  bool built = false;
  display::ListenerId addedListener = 0;
  std::vector<GameObject*> frameObjects; // the objects being updated this frame
  std::vector<std::unique_ptr<BodyData>> bodyRecords;
  std::vector<std::unique_ptr<GameObject>> ownedObjects;
  std::vector<std::unique_ptr<engine::BuoyancyController>> controllers;
  std::unique_ptr<Destruction> destruction;
  std::unique_ptr<engine::MapBuild> mapBuild;
  std::vector<b2Joint*> gearJoints;
};
