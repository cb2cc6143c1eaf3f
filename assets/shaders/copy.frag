uniform sampler2D u_texture;
uniform float u_opacity;

in vec2 v_uv;

out vec4 o_color;

void main() {
    o_color = vec4(texture(u_texture, v_uv).rgb, 1.0) * u_opacity;
}
