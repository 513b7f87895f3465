/*
 * Builds a native peer for each layout row of a control set, but puts off the rows inside hidden
 * containers, and hidden controls that hold no others, until they first show or their window is
 * asked for. The constructor records each row's kind and which names are parents, then passes
 * every row to Make. Make makes a peer now, queues the row in waiting_ under its container, or
 * hands it to MakeWhenShown. A container's BeforeFirstShown callback runs MakeWaiting, a ShowWatch
 * on a hidden model runs MakeShown, and Handle forces both paths on demand.
 */
#include "platform/win32/controls/peer_set.h"

#include <functional>
#include <stdexcept>

#include "platform/win32/controls/busy_indicator_peer.h"
#include "platform/win32/controls/button_peer.h"
#include "platform/win32/controls/check_box_peer.h"
#include "platform/win32/controls/check_group_peer.h"
#include "platform/win32/controls/check_list_peer.h"
#include "platform/win32/controls/combo_box_peer.h"
#include "platform/win32/controls/edit_peer.h"
#include "platform/win32/controls/group_bar_peer.h"
#include "platform/win32/controls/image_peer.h"
#include "platform/win32/controls/label_peer.h"
#include "platform/win32/controls/panel_peer.h"
#include "platform/win32/controls/picture_button_peer.h"
#include "platform/win32/controls/radio_group_peer.h"
#include "platform/win32/controls/rich_text_view_peer.h"

namespace tamsendor::win32 {

namespace {

// The cast is to a reference, so a model whose type does not match its row's kind throws
// std::bad_cast rather than giving null.
template <typename Model>
Model& As(ui::Control& control) {
  return dynamic_cast<Model&>(control);
}

// Returns nullptr for Kind::Group, but Make hands group rows to their bar's AddGroup and never
// calls here for them. Panels, pages and page controls share the plain PanelPeer; a group box is
// the same peer made with true as its last argument.
std::unique_ptr<NativePeer> MakePeer(ui::Kind kind, ui::Control& model, PeerContext& context,
                                     HWND parent) {
  using ui::Kind;
  switch (kind) {
    case Kind::Label:
      return std::make_unique<LabelPeer>(As<ui::Label>(model), context, parent);
    case Kind::Button:
      return std::make_unique<ButtonPeer>(As<ui::Button>(model), context, parent);
    case Kind::PictureButton:
      return std::make_unique<PictureButtonPeer>(As<ui::PictureButton>(model), context, parent);
    case Kind::CheckBox:
      return std::make_unique<CheckBoxPeer>(As<ui::CheckBox>(model), context, parent);
    case Kind::CheckGroup:
      return std::make_unique<CheckGroupPeer>(As<ui::CheckGroup>(model), context, parent);
    case Kind::CheckList:
      return std::make_unique<CheckListPeer>(As<ui::CheckList>(model), context, parent);
    case Kind::RadioGroup:
      return std::make_unique<RadioGroupPeer>(As<ui::RadioGroup>(model), context, parent);
    case Kind::ComboBox:
      return std::make_unique<ComboBoxPeer>(As<ui::ComboBox>(model), context, parent);
    case Kind::Edit:
      return std::make_unique<EditPeer>(As<ui::Edit>(model), context, parent);
    case Kind::Panel:
    case Kind::Page:
    case Kind::PageControl:
      return std::make_unique<PanelPeer>(model, context, parent, false);
    case Kind::GroupBox:
      return std::make_unique<PanelPeer>(model, context, parent, true);
    case Kind::Image:
      return std::make_unique<ImagePeer>(As<ui::Image>(model), context, parent);
    case Kind::BusyIndicator:
      return std::make_unique<BusyIndicatorPeer>(As<ui::BusyIndicator>(model), context, parent);
    case Kind::GroupBar:
      return std::make_unique<GroupBarPeer>(As<ui::GroupBar>(model), context, parent);
    case Kind::RichText:
      return std::make_unique<RichTextViewPeer>(As<ui::RichTextView>(model), context, parent);
    case Kind::Group:
      break;
  }
  return nullptr;
}

// The containers whose rows wait while they are hidden. Check and radio groups show their items
// themselves.
bool HidesUntilShown(ui::Kind kind) {
  using ui::Kind;
  return kind == Kind::Panel || kind == Kind::GroupBox || kind == Kind::Page ||
         kind == Kind::PageControl;
}

// Stands in for the peer of a hidden control until its model first shows.
class ShowWatch : public ui::ControlPeer {
 public:
  // Attaching itself as the model's peer is how the model's changes reach Reflect until a real
  // peer attaches in its place.
  ShowWatch(ui::Control& model, std::function<void()> shown)
      : model_(model), shown_(std::move(shown)) {
    model_.AttachPeer(this);
  }
  // Detaches only while still attached, so destroying the watch after the real peer has taken over
  // leaves that peer attached.
  ~ShowWatch() override {
    if (model_.Peer() == this)
      model_.AttachPeer(nullptr);
  }
  ShowWatch(const ShowWatch&) = delete;
  ShowWatch& operator=(const ShowWatch&) = delete;

  void Reflect(ui::Property changed) override {
    // The real peer takes the model's place; this one is not called again.
    if (changed == ui::Property::Visible && model_.Visible() && model_.Peer() == this)
      shown_();
  }

 private:
  ui::Control& model_;
  std::function<void()> shown_;
};

}  // namespace

// Kinds and parent names are indexed before anything is made, because Make must know whether a
// hidden control holds other rows before their rows come up.
PeerSet::PeerSet(ui::ControlSet& controls, HWND form, PeerContext& context)
    : controls_(controls), form_(form), context_(context) {
  std::vector<std::size_t> all(controls.Rows().size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i] = i;
    kinds_[controls.Rows()[i].name] = controls.Rows()[i].kind;
    if (!controls.Rows()[i].parent.empty())
      parents_.insert(controls.Rows()[i].parent);
  }
  // An empty making name matches no parent name, so every hidden container puts off its children
  // on this first pass.
  Make(all, {});
}

void PeerSet::Make(const std::vector<std::size_t>& rows, std::string_view making) {
  const ui::Layout& layout = controls_.Rows();
  for (const std::size_t i : rows) {
    const ui::LayoutRow& row = layout[i];
    ui::Control& model = controls_.At(i);
    NativePeer* parentPeer = nullptr;
    if (!row.parent.empty()) {
      // Inside a row that waits, or inside a hidden container: this row waits too.
      const auto parentWaits = waitsFor_.find(row.parent);
      const auto parent = byName_.find(row.parent);
      // A parent that is neither made nor waiting means the row names an unknown parent or comes
      // before its parent in the layout.
      if (parentWaits == waitsFor_.end() && parent == byName_.end())
        throw std::logic_error("No window for " + row.parent);
      // The container whose waiting rows are being made counts as shown, so its rows are made even
      // while its model is still hidden, as when Handle forces it.
      const bool hiddenContainer = parent != byName_.end() && row.parent != making &&
                                   HidesUntilShown(kinds_.at(row.parent)) &&
                                   !parent->second->Model().Visible();
      if (parentWaits != waitsFor_.end() || hiddenContainer) {
        // A row under a waiting row waits for that row's container, not for its own parent: a
        // label in a panel on a hidden page waits, like the panel, for the page.
        const std::string container =
            parentWaits != waitsFor_.end() ? parentWaits->second : row.parent;
        // Only the first row to wait registers the container's callback; later rows just join its
        // list, so one callback makes the whole batch.
        if (waiting_[container].empty()) {
          byName_.find(container)->second->BeforeFirstShown(
              [this, container] { MakeWaiting(container); });
        }
        waiting_[container].push_back(i);
        waitsFor_[row.name] = container;
        continue;
      }
      parentPeer = parent->second;
    }
    HWND parent = parentPeer != nullptr ? parentPeer->Handle() : form_;

    // A group gets no window and no byName_ entry, so Handle gives nullptr for it; its parent must
    // be a group bar, or the cast throws std::bad_cast.
    if (row.kind == ui::Kind::Group) {
      dynamic_cast<GroupBarPeer&>(*parentPeer).AddGroup(As<ui::BarGroup>(model));
      continue;
    }
    // Deferred only when not being forced by MakeShown, not a container (those put off their
    // children instead), and holding no rows, since children need their parent's window.
    if (!model.Visible() && forcing_ != row.name && !HidesUntilShown(row.kind) &&
        parents_.count(row.name) == 0) {
      MakeWhenShown(i);
      continue;
    }
    if (row.kind == ui::Kind::Page && model.Width() == 0 && model.Height() == 0) {
      RECT area;
      GetClientRect(parent, &area);
      area = context_.Scale().Design(area);
      model.SetBounds({0, 0, area.right, area.bottom});
    }
    // ReflectAll pushes the model's current state into the new window before the peer is indexed;
    // peers_ owns it, in the order made.
    auto peer = MakePeer(row.kind, model, context_, parent);
    peer->ReflectAll();
    byName_[row.name] = peer.get();
    peers_.push_back(std::move(peer));
  }
}

// Does nothing for a container with no waiting rows, so a repeated callback or a call from Handle
// after the batch was made is harmless.
void PeerSet::MakeWaiting(const std::string& container) {
  const auto rows = waiting_.find(container);
  if (rows == waiting_.end())
    return;
  // The list is moved out and both maps are cleared before Make, so a re-entrant call finds
  // nothing; rows inside a hidden panel may then wait again under that panel.
  const std::vector<std::size_t> made = std::move(rows->second);
  waiting_.erase(rows);
  for (const std::size_t i : made)
    waitsFor_.erase(controls_.Rows()[i].name);
  Make(made, container);
}

// The callback holds its own copy of the name; each watch stays in showWatches_ for the PeerSet's
// life, even after its control is made.
void PeerSet::MakeWhenShown(std::size_t row) {
  const std::string& name = controls_.Rows()[row].name;
  hidden_[name] = row;
  showWatches_.push_back(
      std::make_unique<ShowWatch>(controls_.At(row), [this, name] { MakeShown(name); }));
}

// Returns at once for a name that is not waiting, so both the watch's callback and Handle can call
// it.
void PeerSet::MakeShown(std::string_view name) {
  const auto waiting = hidden_.find(name);
  if (waiting == hidden_.end())
    return;
  const std::size_t row = waiting->second;
  hidden_.erase(waiting);
  // Made now, whatever it and its container show: its container was made before it waited.
  forcing_ = controls_.Rows()[row].name;
  Make({row}, controls_.Rows()[row].parent);
  // Cleared right after, so later hidden rows are deferred again.
  forcing_.clear();
}

PeerSet::~PeerSet() {
  // Children before their parents.
  while (!peers_.empty())
    peers_.pop_back();
}

void PeerSet::Rescale() {
  // Parents before their children, as they were made.
  for (const auto& peer : peers_) {
    peer->Reflect(ui::Property::Font);
    peer->Reflect(ui::Property::Bounds);
  }
}

// Each pass makes the outermost container that the name waits under; that can leave the name
// waiting under an inner container, so the loop repeats until it waits for nothing.
HWND PeerSet::Handle(std::string_view name) {
  // The containers it waits for, outermost last, are made from the outermost in.
  for (auto waits = waitsFor_.find(name); waits != waitsFor_.end(); waits = waitsFor_.find(name)) {
    std::string container = waits->second;
    for (auto outer = waitsFor_.find(container); outer != waitsFor_.end();
         outer = waitsFor_.find(container))
      container = outer->second;
    MakeWaiting(container);
  }
  // A hidden control that holds no others is then made at once, whether or not its model shows.
  MakeShown(name);
  const auto peer = byName_.find(name);
  // Unknown names and group rows never enter byName_, so they give nullptr.
  return peer == byName_.end() ? nullptr : peer->second->Handle();
}

}  // namespace tamsendor::win32
