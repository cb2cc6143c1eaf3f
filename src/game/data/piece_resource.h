// What the three-dimensional pieces are dressed in, and how they sound and move.
#pragma once

#include <array>
#include <optional>

#include "platform/audio/audio.h"
#include "platform/motion/ease.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "rules/enums.h"

namespace App::Data {

// One for the run: runtime.Shared<PieceResource>().
struct PieceResource {
    static constexpr int DARK_BLACK_PIECE_INDEX = 2;
    static constexpr int DARK_RED_PIECE_INDEX = 10;

    // The place of a face in PieceMeshes. A piece of no kind lies face down.
    static int FaceSlot(Sanqo::Core::PieceColor color, std::optional<Sanqo::Core::PieceKind> kind);

    // Absent for anything but the fourteen pieces.
    Platform::MeshRef GetPieceMesh(Sanqo::Core::PieceEnum pieceEnum) const;
    Platform::MeshRef GetDarkPieceMesh(Sanqo::Core::PieceColor color) const;

    // There is one clip of each kind to choose from.
    Platform::AudioClipRef GetRandomSoundMove() const { return SoundMove; }
    Platform::AudioClipRef GetRandomSoundCapture() const { return SoundEat; }
    Platform::AudioClipRef GetRandomSoundDrag() const { return SoundDrag; }

    // The faces: Black's and then Red's adviser, cannon, face-down, elephant, general, horse, rook, soldier.
    std::array<Platform::MeshRef, 16> PieceMeshes;
    Platform::MaterialRef redRingMat;
    Platform::MaterialRef blkRingMat;

    Platform::AudioClipRef SoundMove;  // A hop lands.
    Platform::AudioClipRef SoundDrag;  // A slide starts.
    Platform::AudioClipRef SoundEat;   // A captured piece takes off.

    Platform::Ease MovingEase = Platform::Ease::OutCubic;
    float eatPieceYOffset = 0.5f;  // How far a captured piece is knocked down before it takes off.
};

}  // namespace App::Data
