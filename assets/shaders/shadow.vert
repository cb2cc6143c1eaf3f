// One level rectangle of a shadow for each instance; see ShadowPatch for the fields.

layout(location = 0) in vec4 i_area;
layout(location = 1) in vec4 i_place;
layout(location = 2) in vec4 i_shape;
layout(location = 3) in vec4 i_sweep;
layout(location = 4) in vec4 i_softness;

uniform mat4 u_viewProjection;

out vec2 v_point;  // From the spot under the caster.
flat out vec4 v_shape;
flat out vec4 v_sweep;
flat out vec4 v_softness;

void main() {
    vec2 corner = mix(i_area.xy, i_area.zw, vec2(gl_VertexID >> 1, gl_VertexID & 1));
    gl_Position = u_viewProjection * vec4(corner.x, i_place.y, corner.y, 1.0);
    v_point = corner - i_place.xz;
    v_shape = i_shape;
    v_sweep = i_sweep;
    v_softness = i_softness;
}
