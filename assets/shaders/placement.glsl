// What every shader that draws meshes is given: a vertex, and the instance that it belongs to.

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;    // Linear.
layout(location = 4) in mat3x4 i_model;  // The rows of the model matrix.
layout(location = 7) in vec4 i_color;    // Linear.
layout(location = 8) in vec4 i_overlay;  // sRGB, and how much of it.

uniform mat4 u_viewProjection;

vec3 WorldPosition() {
    return vec4(a_position, 1.0) * i_model;
}

vec3 WorldNormal() {
    mat3 rows = mat3(i_model);
    vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    return normalize((a_normal / squaredScale) * rows);
}
