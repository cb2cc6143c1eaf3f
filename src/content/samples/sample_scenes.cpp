/*
 * Assembles three sample scenes from sprites, behaviours and screens: a classic game, a dark one
 * and a bench for the engine. Each builder starts with the table and camera. The two games then
 * dress a board, add a marker, link the board and an engine to the game object, and finish with a
 * common screen that listens to the game. Pieces are not made here; the board is given templates
 * for them.
 */
#include "content/samples/sample_scenes.h"

#include "content/samples/flat_art.h"
#include "content/set/dimensions.h"
#include "content/sounds/sounds.h"
#include "content/ui/vocabulary.h"
#include "game/data/piece_resource.h"
#include "platform/physics/physics.h"
#include "platform/scene/runtime.h"
#include "samples/dark_sample_game.h"
#include "samples/engine_demo.h"
#include "samples/sanqo_game.h"

namespace Content {
namespace {

using namespace Platform;
using namespace Sanqo::Components;
using namespace Sanqo::Core;
using namespace Sanqo::Examples;
using namespace Ui;
using App::Data::PieceResource;
using DarkChess::Components::DarkBoardBehavior;
using DarkChess::Components::DarkPieceBehavior;

// Drawing orders round the pieces' own.
constexpr int TABLE_ORDER = 0, BOARD_ORDER = 1, MARKER_ORDER = PieceBehavior::SORTING_ORDER_TOP + 1;

const FlatArt& Art() {
    return Runtime::Current().Shared<FlatArt>();
}

// Returns the sprite so that a caller can set more on it, as AddMarker does with the colour. The
// texture may be null, as for a dark piece.
SpriteRenderer& AddSprite(SceneObject& object, TextureRef texture, glm::vec2 size, int order = 0) {
    auto& sprite = object.Add<SpriteRenderer>();
    sprite.texture = std::move(texture);
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

void AddTableAndCamera(SceneObject& root) {
    SceneObject& eye = root.AddChild("Camera");
    eye.tag = Camera::MAIN_TAG;
    eye.local.position.z = -10;
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 3.9f;
    camera.minAspect = 0.9f;
    camera.background = INK;
    AddSprite(root.AddChild("Table"), Art().table, glm::vec2(20), TABLE_ORDER);
}

// Adds the board's picture and its collider to its object, and has `prefab` make its pieces' templates.
void DressBoard(FlatBoard& board, Template (*prefab)(glm::vec2, PieceColor, std::optional<PieceKind>)) {
    SceneObject& object = board.Object();
    // The set's measurements are scaled from SQUARE to this board's own square size. The half
    // extents are doubled into a full size, which the picture and the collider share.
    const glm::vec2 size = board.SquareSize / SQUARE * glm::vec2(BOARD_HALF_WIDTH, BOARD_HALF_LENGTH) * 2.0f;
    // Midway between the first and the last square, so the picture is centred on the squares
    // wherever the board lays them out.
    object.local.position =
        (board.GetPiecePosition(ALL_SQUARES.front()) + board.GetPiecePosition(ALL_SQUARES.back())) / 2.0f;
    AddSprite(object, Art().board, size, BOARD_ORDER);
    object.Add<Collider>().size = glm::vec3(size, 1);

    // Pieces get a parent of their own, apart from the markers, which hang directly under the
    // board.
    board.pieceParent = &object.AddChild("Pieces");
    // The templates are stored at the number of their kind, so the board's arrays must be indexed
    // in the same way.
    for (int kind = 0; kind < PIECE_KIND_COUNT; ++kind) {
        board.prefabRedPieces[kind] = prefab(board.SquareSize, PieceColor::Red, static_cast<PieceKind>(kind));
        board.prefabBlackPieces[kind] =
            prefab(board.SquareSize, PieceColor::Black, static_cast<PieceKind>(kind));
    }
}

Template ClassicPiece(glm::vec2 square, PieceColor color, std::optional<PieceKind> kind) {
    // The template is run later and for any number of objects, so it holds copies of its
    // arguments. The art and sounds are looked up only when it runs.
    return [=](SceneObject& object) {
        AddSprite(object, Art().pieces[PieceResource::FaceSlot(color, kind)], square * FlatArt::PIECE_SPAN);
        object.Add<SoundPlayer>().clip = Runtime::Current().Shared<Sounds>().move;
        object.Add<PieceBehavior>().color = color;
    };
}

Template DarkPiece(glm::vec2 square, PieceColor color, std::optional<PieceKind> kind) {
    return [=](SceneObject& object) {
        // The sprite starts without a texture; the behaviour is handed both the plain and the
        // glowing picture to choose from.
        AddSprite(object, nullptr, square * FlatArt::PIECE_SPAN);
        auto& piece = object.Add<DarkPieceBehavior>();
        piece.color = color;
        // Without a kind, FaceSlot picks the picture for a piece that is still hidden.
        piece.normalSprite = Art().pieces[PieceResource::FaceSlot(color, kind)];
        piece.highlightSprite = Art().glowingPieces[PieceResource::FaceSlot(color, kind)];
    };
}

// One white glow serves for every marker, coloured through its sprite. MARKER_ORDER is one above
// the pieces' top order, so the ring is drawn over them.
PieceMarker& AddMarker(const FlatBoard& board, std::uint32_t color) {
    SceneObject& object = board.Object().AddChild("Marker");
    AddSprite(object, Art().glow, board.SquareSize * FlatArt::PIECE_SPAN, MARKER_ORDER).color =
        Base::Rgb(color);
    return object.Add<PieceMarker>();
}

// A button for a new game, and the result, in the corners beside the board.
void AddGameScreen(SceneObject& root, FlatGame& game) {
    // Filled in through Into, so that the listeners below can reach parts of the finished screen.
    Handle<SceneObject> banner;
    Handle<LocalizedText> result;
    const Node words = Body("game_result_draw").Tint(PAPER).Inset(SPACE, 0).Into(result);
    const Node ribbon = Surface(Tone::Cinnabar)
                            .Pin(TOP_LEFT, {MARGIN, -MARGIN})
                            .Size(17 * SPACE, BUTTON_SIZE)
                            .Holding({words});
    const Node restart =
        RoundButton("restart").Pin(TOP_RIGHT, glm::vec2(-MARGIN)).OnClick(game, &FlatGame::NewGame);
    ScreenCanvas(0, {Safe({ribbon.Into(banner), restart})}).AddTo(root);

    // Added after the screen, because `banner` is dereferenced here at once. The listeners keep
    // copies of the handles, since the local ones end with this function.
    game.OnGameStarted.AddListener(*banner, [banner] { banner->SetActive(false); });
    game.OnGameEnded.AddListener(*banner, [banner, result](std::optional<PieceColor> winner) {
        // A draw has no winner, so the parameter is set only for the term that names a colour.
        if (winner) result->SetParameter("win_color", ToString(*winner));
        result->SetTerm(winner ? "game_result_win_checkmate" : "game_result_draw");
        banner->SetActive(true);
    });
}

void BuildSampleGame(SceneObject& root) {
    AddTableAndCamera(root);
    // The order matters in part: DressBoard reads the board's square size, so a different size
    // would have to be set before it.
    auto& board = root.AddChild("Board").Add<BoardBehavior>();
    DressBoard(board, ClassicPiece);
    board.pieceMarker = &AddMarker(board, FlatArt::SELECTION);

    auto& game = root.AddChild("Game").Add<SanqoGame>();
    game.boardBehavior = &board;
    // The engine sits on the same object as the game, which is given a pointer to it.
    game.ChessEngine = &game.Object().Add<Sanqo::Engine::ChessEngineBehavior>();
    AddGameScreen(root, game);
}

void BuildDarkSampleGame(SceneObject& root) {
    AddTableAndCamera(root);
    auto& board = root.AddChild("Board").Add<DarkBoardBehavior>();
    DressBoard(board, DarkPiece);
    // DressBoard covers the face-up kinds only; hidden pieces need one more template for each
    // colour.
    board.prefabRedHidden = DarkPiece(board.SquareSize, PieceColor::Red, std::nullopt);
    board.prefabBlackHidden = DarkPiece(board.SquareSize, PieceColor::Black, std::nullopt);
    board.threatMarker = &AddMarker(board, FlatArt::THREAT);

    const Sounds& sounds = Runtime::Current().Shared<Sounds>();
    // One player on the board serves for all its sounds, where the classic pieces each carry their
    // own.
    board.SoundPlayer = &board.Object().Add<SoundPlayer>();
    board.soundNewGame = sounds.newBoard;
    board.soundSelect = sounds.button;
    board.soundMove = sounds.move;
    board.soundEat = sounds.capture;
    board.soundIncorrect = sounds.refusal;

    auto& game = root.AddChild("Game").Add<DarkSampleGame>();
    game.darkBoard = &board;
    game.darkEngine = &game.Object().Add<Darkchess::ChessEngine::DarkchessEngineBehavior>();
    AddGameScreen(root, game);
}

void BuildEngineDemo(SceneObject& root) {
    AddTableAndCamera(root);
    SceneObject& object = root.AddChild("Demo");
    object.Add<Sanqo::Engine::ChessEngineBehavior>();
    auto& demo = object.Add<EngineDemo>();

    // Joins a label to an operation of the demo. The buttons flex, so those in a row share its
    // width.
    const auto button = [&demo](std::string term, void (EngineDemo::*operation)(), Tone tone = Tone::Paper) {
        return TextButton(std::move(term), tone).Flex().OnClick(demo, operation);
    };
    const Node status = Surface(Tone::Ink)
                            .Height(BUTTON_SIZE)
                            .Holding({
                                Literal("…").Tint(GOLD).OneLine().Inset(MARGIN, 0).Into(demo.txtStatus),
                            });
    const Node panel = Card({
        Title("demo_title"),
        status,
        Row({button("demo_start", &EngineDemo::StartEngine, Tone::Cinnabar),
             button("demo_info", &EngineDemo::EngineInfo)}),
        Row({button("demo_ready", &EngineDemo::IsReady), button("demo_new_game", &EngineDemo::NewGame)}),
        Row({button("demo_find_move", &EngineDemo::FindBestMove),
             button("demo_make_move", &EngineDemo::MakeMove)}),
    });
    ScreenCanvas(0, {Safe({panel})}).AddTo(root);
}

}  // namespace

// Hands over the builders under their names without running them, so no scene objects are made at
// this point.
void RegisterSampleScenes(Runtime& runtime) {
    runtime.scenes.Register("SampleGame", BuildSampleGame);
    runtime.scenes.Register("DarkSampleGame", BuildDarkSampleGame);
    runtime.scenes.Register("EngineDemo", BuildEngineDemo);
}

}  // namespace Content
