/*
 * Lets a test check the order of life-cycle calls across several objects: each override passes its
 * name to Note, which appends a line such as "a:Awake" for the label "a".
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/task.h"

// A component that writes every life-cycle call it receives into a shared trace.
class Recorder : public engine::Cloneable<Recorder> {
 public:
  Recorder(std::vector<std::string>* trace, std::string label)
      : trace_(trace), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& what) { trace_->push_back(label_ + ":" + what); }

 private:
  // Not owned: the trace must outlive the component, since OnDestroy still writes to it.
  std::vector<std::string>* trace_;
  std::string label_;
};
