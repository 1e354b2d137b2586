/*
 * Checks the menu scene: the score and best score it shows and stores, its level buttons, and the
 * back key there and in the level. Each test sets the static score, the preferences or the input
 * first and then loads a scene or runs frames. The results are read from labels, from the
 * preference file and from the name of the current scene.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "classic_fixture.h"
#include "engine/ui/text_mesh.h"

namespace classic_test {
namespace {

using nlohmann::json;

std::string Text(engine::GameObject& object) {
  return object.GetComponent<engine::TextMesh>()->text;
}

TEST_F(ClassicTest, ScoreScreenShowsTheScoreAndKeepsTheBest) {
  struct Case {
    int score;
    int stored;  // -1: no best stored yet
    const char* scoreText;
    const char* bestText;
    json written;  // the file afterwards; null: nothing written
  } cases[] = {
      {7, 5, "Score: 7", "HighScore: 7", json{{"Score", 7}}},
      {3, 5, "Score: 3", "HighScore: 5", nullptr},
      {0, -1, "Score: 0", "HighScore: 0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    engine::Prefs::DeleteAll();
    if (c.stored >= 0) engine::Prefs::SetInt("Score", c.stored);
    // With the file gone, one that exists after the load must have been written by the menu. A
    // score of 7 over a best of 5 writes it; a 3 does not, and neither does a 0 with no best
    // stored.
    std::filesystem::remove(engine::Prefs::Path());
    GameManager::score = c.score;
    Load("MainMenu");
    EXPECT_EQ(Text(Object("scoreLabel")), c.scoreText);
    EXPECT_EQ(Text(Object("bestScoreLabel")), c.bestText);
    // The menu takes the score over and clears it, so the next level starts from 0.
    EXPECT_EQ(GameManager::score, 0);
    if (c.written.is_null()) {
      EXPECT_FALSE(std::filesystem::exists(engine::Prefs::Path()));
    } else {
      std::ifstream file(engine::Prefs::Path());
      // With exceptions off, a broken file gives a discarded value that differs from the expected
      // one, so the check fails instead of throwing.
      EXPECT_EQ(json::parse(file, nullptr, false), c.written);
    }
  }
}

TEST_F(ClassicTest, LevelButtonShrinksWhilePressedAndLoadsItsLevelWhereverItIsReleased) {
  Load("MainMenu");
  struct Case {
    const char* button;
    const char* level;
  } cases[] = {{"ClassicButton", "Classic"}, {"MainButton", "Main"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Load("MainMenu");
    engine::GameObject& button = Object(c.button);
    engine::Input::Push(
        {engine::InputEvent::Kind::PointerDown, 0, ScreenOf(button.transform().position())});
    Frames(1);
    EXPECT_EQ(button.transform().localScale().x, 0.9f);
    EXPECT_EQ(button.transform().localScale().y, 0.9f);
    EXPECT_EQ(scene().name(), "MainMenu");
    // The press alone decides: the button that was pressed loads its level although the pointer
    // has left it.
    engine::Input::Push({engine::InputEvent::Kind::PointerUp, 0, {5, 5}});  // off the button
    engine_->Frame(game_test::kFrame);  // the release; the level loads at the end of it
    EXPECT_EQ(scene().name(), c.level);
  }
}

TEST_F(ClassicTest, MenuBackKeyQuitsAndLevelBackKeyOpensTheMenu) {
  Load("MainMenu");
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Escape});
  Frames(1);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  // The request is global, and left set it would make the level's check below fail.
  engine::Application::ResetQuit();
  // The key has to come up before the second press can count as a new one; the frame run by the
  // load takes the release in.
  engine::Input::Push({engine::InputEvent::Kind::KeyUp, 0, {}, engine::Key::Escape});
  Load("Classic");
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Escape});
  Frames(1);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  EXPECT_EQ(scene().name(), "MainMenu");
}

}  // namespace
}  // namespace classic_test
