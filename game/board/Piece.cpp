// Piece.cpp: a piece hidden, and its moves and hiding reported to the trace under its id.
#include "game/board/Piece.h"

#include "engine/core/Node.h"
#include "engine/core/Trace.h"
#include "game/board/Level.h"

namespace slidegate {

void Piece::Hide(sg::Node* node) {
    if (!node || !node->activeSelf()) return;
    node->SetActive(false);
    if (sg::Trace::Enabled())
        if (auto* piece = node->GetComponent<Piece>())
            sg::Trace::Emit("hidden", {{"id", piece->id}});
}

}  // namespace slidegate

namespace slidegate {

void Piece::TraceMove(sg::Node* node, sg::Vec3 from, sg::Vec3 to, const char* kind) {
    if (!sg::Trace::Enabled()) return;
    auto* piece = node->GetComponent<Piece>();
    auto* level = node->GetComponentInParent<Level>();
    if (!piece || !level) return;
    const auto a = level->CellOf(from), b = level->CellOf(to);
    sg::Trace::Emit(
        "move", {{"id", piece->id}, {"from", {a[0], a[1]}}, {"to", {b[0], b[1]}}, {"kind", kind}});
}

}  // namespace slidegate
