/*
 * Start records each launch and gives the caller a FakeStartedProcess that shares a Record with
 * the launcher, so a test's EndProcess can post the exit notice through the dispatcher and the
 * notice is dropped once that object is gone. FakeProcessTable answers listing, running-state and
 * termination calls from the entries the test set.
 */
#include "tests/fakes/fake_processes.h"

namespace tamsendor::fakes {

class FakeStartedProcess : public platform::StartedProcess {
 public:
  FakeStartedProcess(FakeProcessLauncher& launcher, std::shared_ptr<FakeProcessLauncher::Record> r)
      : launcher_(launcher), record_(std::move(r)) {}
  // The Record is shared, so it outlives this object; clearing alive makes any exit notice still
  // queued skip onExit.
  ~FakeStartedProcess() override { record_->alive = false; }

  void WaitUntilReady() override { ++launcher_.readyWaits_; }
  void NotifyOnExit(std::function<void(std::uint32_t)> onExit) override {
    record_->onExit = std::move(onExit);
  }
  void End() override { record_->endedByCaller = true; }

 private:
  FakeProcessLauncher& launcher_;
  std::shared_ptr<FakeProcessLauncher::Record> record_;
};

std::unique_ptr<platform::StartedProcess> FakeProcessLauncher::Start(
    const platform::ProcessStart& start) {
  // Throwing before anything is recorded keeps a failed start out of starts_ and records_, so the
  // indexes of later starts skip it.
  if (failure_)
    throw *failure_;
  starts_.push_back(start);
  records_.push_back(std::make_shared<Record>());
  auto started = std::make_unique<FakeStartedProcess>(*this, records_.back());
  // The first start gets index 0. If onStart calls EndProcess, the notice is only posted, so an
  // onExit set after Start returns is still called when the dispatcher runs it.
  if (onStart)
    onStart(records_.size() - 1, start);
  return started;
}

void FakeProcessLauncher::EndProcess(std::size_t index, std::uint32_t exitCode) {
  auto record = records_.at(index);
  // A second EndProcess for the same index posts nothing, so at most one notice arrives per
  // process.
  if (record->ended)
    return;
  record->ended = true;
  dispatcher_.Post([record, exitCode] {
    // A notice for an object that was destroyed meanwhile is dropped, as the real one is.
    if (record->alive && record->onExit)
      record->onExit(exitCode);
  });
}

std::optional<std::vector<platform::ProcessEntry>> FakeProcessTable::List() const {
  ++listCalls;
  if (listFails)
    return std::nullopt;
  std::vector<platform::ProcessEntry> list;
  for (const Entry& e : entries)
    list.push_back({e.id, e.exeName, e.inOurSession});
  return list;
}

// An id not in the entries counts as ended.
bool FakeProcessTable::IsStillRunning(std::uint32_t processId) const {
  for (const Entry& e : entries) {
    if (e.id == processId)
      return e.running;
  }
  return false;
}

bool FakeProcessTable::Terminate(std::uint32_t processId) {
  // Removes every entry with that id; zero removed means an unknown id and nothing is recorded.
  const auto gone =
      std::erase_if(entries, [processId](const Entry& e) { return e.id == processId; });
  if (gone == 0)
    return false;
  terminated.push_back(processId);
  return true;
}

}  // namespace tamsendor::fakes
