// Takes pictures of the game's scenes without a display.
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "app/launch.h"
#include "app/options.h"
#include "content/environments/environments.h"
#include "content/services/service_cards.h"
#include "content/set/chess_set.h"
#include "platform/render/camera.h"
#include "script.h"

namespace {

using namespace Platform;

// The defaults named here are set in Run and the steps are carried out by Script::Do; a change
// there belongs here too.
constexpr std::string_view USAGE = R"(Usage: snapshot [--OPTION VALUE]... STEP VALUE [STEP VALUE]...
For example: snapshot --locale vi scene MenuScene wait 3 click 640,400 wait 1 shot menu.png

Options:
  --size WxH           1280x720 unless given
  --locale CODE        en unless given
  --inset L,B,R,T      the pixels that a notch and the system's bars cover
  --seed N             1 unless given
  --services on|off    the consent form and the placeholder ads; off unless given
  --data FOLDER        the saves to use and keep; a first launch unless given

Steps, done in order:
  scene NAME           load a scene; "Still/NAME" is an environment with only the set and a camera in it,
                       and "Still" is the set alone
  wait SECONDS         let time pass
  click NAME[/NAME]    click an object, or one under it
  click X,Y            click a pixel, counted from the top left as in the pictures
  click X,Y,Z          click a point of the world
  view YAW,PITCH,DIST  take the later pictures from there
  focus X,Y,Z          the point that the view looks at; the origin unless given
  fov DEGREES          set the camera's field of view
  shot FILE            write a PNG, or a JPEG when the name ends in .jpg
  bare FILE            the same without the interface
  tree LEVELS          list the names of the active objects
)";

// Adds to the root it is given and clears nothing, so a scene can put an environment beside the
// set.
void AddStill(SceneObject& root) {
    constexpr float FIELD_OF_VIEW = 40;
    Content::AddBoardVisuals(root);
    Content::AddOpeningPieces(root);
    SceneObject& eye = root.AddChild("Camera");
    // The script looks for its camera with Camera::Main(), and the tag marks this one.
    eye.tag = Camera::MAIN_TAG;
    // From 1.2 up and 1 back, a pitch of 52 degrees meets the ground 1.2 / tan 52 = 0.94 ahead,
    // just short of the origin.
    eye.local = {.position = {0, 1.2f, -1}, .rotation = Base::FromEuler({52, 0, 0})};
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.background = Base::Rgb(0x5E6660);
}

void RegisterStills(Runtime& runtime) {
    runtime.scenes.Register("Still", AddStill);
    for (const Content::Environment& environment : Content::Environments()) {
        // The function keeps a reference to the environment and is called when the scene is
        // loaded, long after this loop, so the list behind Environments() must live that long.
        runtime.scenes.Register(fmt::format("Still/{}", environment.sceneName),
                                [&environment](SceneObject& root) {
                                    environment.dress(root.AddChild("Environment"));
                                    AddStill(root);
                                });
    }
}

void Run(std::span<const std::string_view> words, const std::filesystem::path& scratchFolder) {
    // An even number of words lets the loops below read words[1] whenever words is not empty.
    if (words.size() % 2 != 0)
        throw std::invalid_argument("each option and step takes one value; see --help");
    // The keys are also the list of known options, so a new option needs its default here to be
    // recognised.
    std::map<std::string_view, std::string> options{{"--size", "1280x720"}, {"--locale", "en"},
                                                    {"--inset", "0,0,0,0"}, {"--seed", "1"},
                                                    {"--services", "off"},  {"--data", scratchFolder}};
    // The first word that is no option begins the steps: "--seed 7 scene Still" sets the seed and
    // leaves "scene Still". A misspelt option is therefore reported by Script::Do as an unknown
    // step. Of a repeated option the last value counts.
    for (; !words.empty() && options.contains(words[0]); words = words.subspan(2))
        options[words[0]] = words[1];

    Runtime runtime({.application = App::ThisApplication(Base::Folder(options["--data"])),
                     .locale = options["--locale"],
                     .seed = App::ParseSeed(options["--seed"])});
    // Left, bottom, right, top: "10,20,0,44" gives a minimum of {10, 20} and a maximum of {0, 44}.
    const std::vector<float> inset = Snapshot::ParseNumbers(options["--inset"], 4);
    runtime.screen.insetMin = {inset[0], inset[1]};
    runtime.screen.insetMax = {inset[2], inset[3]};
    App::Install(runtime);
    // Any value but "on" counts as off.
    if (options["--services"] == "on") Content::InstallOnDeviceServices(runtime);
    RegisterStills(runtime);

    // The script keeps references to the runtime and the host. Locals are destroyed in reverse
    // order, so it has to be declared after both.
    Host host(runtime, {.size = App::ParseSize(options["--size"]), .offscreen = true});
    Snapshot::Script script(runtime, host);
    // A step that throws ends the run, but the pictures of earlier steps are already written.
    for (; !words.empty(); words = words.subspan(2)) script.Do(words[0], words[1]);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    if (words.empty() || words[0] == "--help") {
        fmt::print("{}", USAGE);
        return EXIT_SUCCESS;
    }

    // The process number keeps runs at the same time apart. The folder serves only as the default
    // of --data.
    const auto scratchFolder =
        std::filesystem::temp_directory_path() / fmt::format("sanqo-snapshot-{}", getpid());
    int status = EXIT_SUCCESS;
    // The error is caught here, not around main, so that the folder is removed after a failure
    // too. By then Run has returned or unwound, and its runtime and host are gone.
    try {
        Run(words, scratchFolder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "snapshot: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    // A folder given with --data is left alone. remove_all does not mind if the scratch folder was
    // never made.
    std::filesystem::remove_all(scratchFolder);
    return status;
}
