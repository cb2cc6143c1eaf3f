// Swells a mesh on the screen, so that an outline is equally wide at any distance.

uniform vec2 u_screenSize;
uniform float u_width;  // Pixels.

void main() {
    vec4 clip = u_viewProjection * vec4(WorldPosition(), 1.0);
    vec4 step = u_viewProjection * vec4(WorldNormal(), 0.0);
    vec2 outwards = (step.xy * clip.w - clip.xy * step.w) * u_screenSize;
    clip.xy += outwards / max(length(outwards), 1e-6) * (2.0 * u_width * clip.w) / u_screenSize;
    gl_Position = clip;
}
